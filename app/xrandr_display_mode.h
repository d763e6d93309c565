// The resolution switch on an X server with RandR 1.2 or later, over an X
// connection of its own to the application's display.
#pragma once

#include "display_mode.h"

#include <memory>
#include <string>

// As Xlib declares it; Xlib's own header would clash with Qt's.
typedef struct _XDisplay Display;

namespace crossword {

class XrandrDisplayMode : public DisplayMode {
public:
    // Connects to the display of that name (nullptr: $DISPLAY); nullptr when
    // it cannot be reached or has no RandR 1.2.
    static std::unique_ptr<XrandrDisplayMode> Open(const char* displayName);
    // The same, for the display the QGuiApplication runs on, when that is X.
    static std::unique_ptr<XrandrDisplayMode> OpenForApplication();
    ~XrandrDisplayMode() override;

    ScreenSize Size() override;
    void SetScreenResolution(std::uint16_t width, std::uint16_t height) override;

    // Whether SetScreenResolution(width, height) would change anything now.
    bool WouldChange(std::uint16_t width, std::uint16_t height);
    // The display's name, for another process to connect to the same one.
    std::string DisplayName() const;
    // The screen's size in millimetres at that size, for the dots per inch
    // it had when this connection opened (which every switch keeps).
    ScreenSize MillimetresFor(ScreenSize size) const;

private:
    explicit XrandrDisplayMode(Display* display);
    Display* display_;
};

}  // namespace crossword
