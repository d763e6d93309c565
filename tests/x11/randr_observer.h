// The tests' own view of an X server's RandR state, over a connection of
// their own to $DISPLAY, independent of the code under test.
#pragma once

#include "display_mode.h"

#include <chrono>
#include <iosfwd>
#include <string>

// As Xlib declares it; Xlib's header itself would clash with gtest's and Qt's.
typedef struct _XDisplay Display;

namespace crossword::testing {

// An X server time in milliseconds, as Xlib's Time.
using ServerTime = unsigned long;

class RandrObserver {
public:
    RandrObserver();
    ~RandrObserver();
    RandrObserver(const RandrObserver&) = delete;
    RandrObserver& operator=(const RandrObserver&) = delete;

    bool Connected() const { return display_ != nullptr; }
    ScreenSize RootSize();
    // The screen's size in millimetres as a client connecting now sees it.
    static ScreenSize Millimetres();
    // The server's time of the last change made to the RandR configuration.
    ServerTime LastChangeTime();
    std::string PrimaryOutputName();
    // The name of the mode the primary output shows now.
    std::string CurrentModeName();
    int ModeCount();

    // Counts RandR change notifications from the call of StartCounting on.
    void StartCounting();
    int ChangesCounted();

    // Whether the root window reaches that size before the timeout.
    bool WaitForRootSize(ScreenSize size, std::chrono::milliseconds timeout);

private:
    Display* display_;
    int eventBase_ = 0;
    int changes_ = 0;
};

// Puts the primary output in the named mode with the xrandr tool.
bool SetModeWithXrandr(const std::string& modeName);

}  // namespace crossword::testing

namespace crossword {
std::ostream& operator<<(std::ostream& out, ScreenSize size);
}  // namespace crossword
