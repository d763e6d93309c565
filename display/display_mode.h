// The primary monitor's place and size, and the switch of its resolution,
// behind one small interface: XRandR on X11, and a do-nothing switch where
// none is possible.
#pragma once

#include <cstdint>
#include <memory>

#include "monitor_geometry.h"

namespace crossword {

class RestoreGuardian;

class DisplayMode {
public:
    virtual ~DisplayMode() = default;
    // The primary monitor as it is now, read anew from the display server at
    // every call. With several monitors the screen is their union; the
    // program plays on this one.
    virtual MonitorGeometry PrimaryMonitor() = 0;
    // The primary monitor's current size in pixels: "the screen size".
    ScreenSize Size() { return PrimaryMonitor().Size(); }
    // Switches the primary monitor to a mode of exactly that size, when it
    // has one; does nothing when it is already in such a mode. Returns the
    // primary monitor as the switch leaves it: a display that refuses keeps
    // its size.
    virtual MonitorGeometry SetScreenResolution(std::uint16_t width, std::uint16_t height) = 0;
    // Puts back exactly what the switches changed, every monitor and the
    // screen; nothing when they changed nothing.
    virtual void Restore() = 0;
    // From now on the guardian knows what a restore would put back, from just
    // before a switch first changes the display until Restore has put it back.
    // A display that cannot switch needs no guardian.
    virtual void GuardWith(RestoreGuardian&) {}
};

// The switch for the platform the application runs on; call after the
// QGuiApplication exists.
std::unique_ptr<DisplayMode> OpenDisplayMode();

}  // namespace crossword
