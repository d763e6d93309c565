// The resolution switch on an X server with RandR 1.2 or later, over an X
// connection of its own to the application's display.
#pragma once

#include "display_mode.h"

#include <functional>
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

    MonitorGeometry PrimaryMonitor() override;
    void SetScreenResolution(std::uint16_t width, std::uint16_t height) override;

    // The same, telling beforeChange the screen's size just before the
    // switch changes anything (see randr::SwitchTo); not at all when it
    // changes nothing.
    void SetScreenResolution(std::uint16_t width, std::uint16_t height,
                             const std::function<void(ScreenSize current)>& beforeChange);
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
