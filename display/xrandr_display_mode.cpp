#include "xrandr_display_mode.h"

#include <QGuiApplication>

#include "randr_switch.h"  // Xlib after Qt: its macros break Qt's headers
#include "xwayland.h"

#include <cstdio>

namespace crossword {

std::unique_ptr<XrandrDisplayMode> XrandrDisplayMode::Open(const char* displayName) {
    Display* display = XOpenDisplay(displayName);
    if (!display) return nullptr;
    if (!randr::Available(display) || randr::IsXwayland(display)) {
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

void XrandrDisplayMode::SetScreenResolution(std::uint16_t width, std::uint16_t height) {
    const ScreenSize size{width, height};
    if (saved_ && size == savedPrimary_) {
        Restore();
    } else {
        Switch(size);
    }
}

void XrandrDisplayMode::Switch(ScreenSize size) {
    randr::SwitchTo(display_, size, [this](const randr::Settings& changed, ScreenSize primaryBefore) {
        if (saved_) {
            randr::Merge(*saved_, changed);
        } else {
            saved_ = changed;
            savedPrimary_ = primaryBefore;
        }
        if (watcher_) watcher_(&*saved_);
    });
}

void XrandrDisplayMode::Restore() {
    const std::vector<std::string> problems = randr::Restore(display_, *saved_);
    saved_.reset();
    if (watcher_) watcher_(nullptr);
    if (problems.empty()) return;
    std::string report = "crossword: the display could not be put back as it was";
    char separator = ':';
    for (const std::string& problem : problems) {
        (report += separator) += ' ' + problem;
        separator = ';';
    }
    std::fprintf(stderr, "%s\n", report.c_str());
}

std::string XrandrDisplayMode::DisplayName() const { return DisplayString(display_); }

}  // namespace crossword
