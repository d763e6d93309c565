#include "xrandr_display_mode.h"

#include <QGuiApplication>

#include "randr_switch.h"  // Xlib after Qt: its macros break Qt's headers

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

void XrandrDisplayMode::SetScreenResolution(std::uint16_t width, std::uint16_t height) {
    randr::SwitchTo(display_, {width, height});
}

void XrandrDisplayMode::SetScreenResolution(std::uint16_t width, std::uint16_t height,
                                            const std::function<void(ScreenSize current)>& beforeChange) {
    randr::SwitchTo(display_, {width, height}, {}, beforeChange);
}

std::string XrandrDisplayMode::DisplayName() const { return DisplayString(display_); }

ScreenSize XrandrDisplayMode::MillimetresFor(ScreenSize size) const {
    return randr::MillimetresKeepingDotsPerInch(display_, size);
}

}  // namespace crossword
