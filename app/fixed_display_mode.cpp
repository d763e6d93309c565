/*
 * Reports the primary screen's size, or a default ScreenSize when there is no screen, and ignores
 * requests to change it.
 */
#include "fixed_display_mode.h"

#include <QGuiApplication>
#include <QScreen>

namespace crossword {

ScreenSize FixedDisplayMode::Size() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize size = screen->size();
    return {size.width(), size.height()};
}

void FixedDisplayMode::SetScreenResolution(std::uint16_t, std::uint16_t) {}

}  // namespace crossword
