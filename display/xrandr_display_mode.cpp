/*
 * Switches the primary monitor's mode over an X connection that the object owns and closes in its
 * destructor. A switch reports the settings it is about to change through a callback to the
 * restore point, which keeps them and arms the guard. The restore reads them from there, puts them
 * back, and then tells the restore point, which drops them and disarms the guard.
 */
#include "xrandr_display_mode.h"

#include <QGuiApplication>

#include "active_window_blink.h"  // Xlib after Qt: its macros break Qt's headers
#include "randr_switch.h"
#include "restore_guardian.h"

#include <cstdio>

namespace crossword {

std::unique_ptr<XrandrDisplayMode> XrandrDisplayMode::Open(const char* displayName) {
    Display* display = XOpenDisplay(displayName);
    if (!display) return nullptr;
    if (!randr::Available(display)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<XrandrDisplayMode>(new XrandrDisplayMode(display));
}

std::unique_ptr<XrandrDisplayMode> XrandrDisplayMode::OpenForApplication() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    // Qt may have been pointed at another display than $DISPLAY (-display).
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* qtDisplay = x11 ? x11->display() : nullptr;
    return Open(qtDisplay ? DisplayString(qtDisplay) : nullptr);
}

XrandrDisplayMode::XrandrDisplayMode(Display* display) : display_(display) {}

XrandrDisplayMode::~XrandrDisplayMode() { XCloseDisplay(display_); }

MonitorGeometry XrandrDisplayMode::PrimaryMonitor() { return randr::PrimaryMonitor(display_); }

MonitorGeometry XrandrDisplayMode::SetScreenResolution(std::uint16_t width, std::uint16_t height) {
    return randr::SwitchTo(display_, {width, height},
                           [this](const randr::Settings& changed) { restorePoint_.Changed(changed); });
}

void XrandrDisplayMode::GuardWith(RestoreGuardian& guardian) {
    // The cast picks the RestoreGuard overload; without it this method would call itself without
    // end.
    GuardWith(static_cast<RestoreGuard&>(guardian));
}

void XrandrDisplayMode::Restore() {
    const randr::Settings* saved = restorePoint_.Saved();
    if (!saved) return;
    const std::vector<std::string> problems = randr::Restore(display_, *saved);
    // This empties the restore point, and saved points into it: it must not be read after this
    // line.
    restorePoint_.Restored();
    BlinkActiveWindow(display_);
    if (problems.empty()) return;
    std::string report = "crossword: экран возвращён в прежний режим не полностью";
    // A colon goes before the first problem and a semicolon before each later one: "a" and "b" are
    // added as ": a; b".
    char separator = ':';
    for (const std::string& problem : problems) {
        (report += separator) += ' ' + problem;
        separator = ';';
    }
    std::fprintf(stderr, "%s\n", report.c_str());
}

std::string XrandrDisplayMode::DisplayName() const { return DisplayString(display_); }

}  // namespace crossword
