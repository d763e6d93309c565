// The primary monitor's place and size, and the switch of its resolution,
// behind one small interface: XRandR on X11, and a do-nothing switch where
// none is possible.
#pragma once

#include <cstdint>
#include <memory>

namespace crossword {

struct ScreenSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    bool operator==(const ScreenSize&) const = default;
};

// A monitor's rectangle on the screen (the root window), in pixels.
struct MonitorGeometry {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    ScreenSize Size() const { return {Width, Height}; }
    bool operator==(const MonitorGeometry&) const = default;
};

class DisplayMode {
public:
    virtual ~DisplayMode() = default;
    // The primary monitor as it is now, read anew from the display server at
    // every call (so a read right after a switch sees it). With several
    // monitors the screen is their union; the program plays on this one.
    virtual MonitorGeometry PrimaryMonitor() = 0;
    // The primary monitor's current size in pixels: "the screen size".
    ScreenSize Size() { return PrimaryMonitor().Size(); }
    // Switches the primary monitor to a mode of exactly that size, when it
    // has one; does nothing when it is already in such a mode. After a
    // switch, asking for the size the primary had before it puts the display
    // back as the switch found it. The result is not reported: a display
    // that refuses keeps its size.
    virtual void SetScreenResolution(std::uint16_t width, std::uint16_t height) = 0;
};

// The switch for the platform the application runs on; call after the
// QGuiApplication exists.
std::unique_ptr<DisplayMode> OpenDisplayMode();

}  // namespace crossword
