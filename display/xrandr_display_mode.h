// The resolution switch on an X server with RandR 1.2 or later, over an X
// connection of its own to the application's display.
#pragma once

#include "display_mode.h"
#include "randr_plan.h"
#include "restore_point.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// As Xlib declares it; Xlib's own header would clash with Qt's.
typedef struct _XDisplay Display;

namespace crossword {

class XrandrDisplayMode : public DisplayMode {
public:
    // Connects to the display of that name (nullptr: $DISPLAY); nullptr when
    // it cannot be reached or has no RandR 1.2. On Xwayland, whose modes the
    // Wayland compositor only pretends to switch, it never switches.
    static std::unique_ptr<XrandrDisplayMode> Open(const char* displayName);
    // The same, for the display the QGuiApplication runs on, when that is X.
    static std::unique_ptr<XrandrDisplayMode> OpenForApplication();
    ~XrandrDisplayMode() override;

    MonitorGeometry PrimaryMonitor() override;
    // Switches the primary monitor, and the monitors cloning it, to a mode
    // of that size (see randr::SwitchTo), from one read of the configuration.
    MonitorGeometry SetScreenResolution(std::uint16_t width, std::uint16_t height) override;
    // Puts back what the switches changed, from one read of the
    // configuration, and reports on stderr, once, whatever could not be put back.
    void Restore() override;
    // The guardian is armed with what a restore would put back: just before
    // a switch first changes the display (the server is grabbed then), and
    // again whenever a later switch adds to it; disarmed once Restore has
    // put it back.
    void GuardWith(RestoreGuardian& guardian) override;
    void GuardWith(RestoreGuard& guard) { restorePoint_.GuardWith(guard, DisplayName()); }

    // The display's name, for another process to connect to the same one.
    std::string DisplayName() const;

private:
    explicit XrandrDisplayMode(Display* display);

    Display* display_;
    // What the switches changed, to be put back.
    RestorePoint restorePoint_;
};

}  // namespace crossword
