/*
 * Reports where Qt's primary screen lies, or a default geometry when there is none; a request for
 * another resolution changes nothing and returns the same.
 */
#include "fixed_display_mode.h"

#include <QGuiApplication>
#include <QScreen>

namespace crossword {

MonitorGeometry FixedDisplayMode::PrimaryMonitor() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect geometry = screen->geometry();
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

MonitorGeometry FixedDisplayMode::SetScreenResolution(std::uint16_t, std::uint16_t) {
    return PrimaryMonitor();
}

}  // namespace crossword
