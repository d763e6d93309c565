#include "design_fit.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace crossword {
namespace {

constexpr double DesignWidth = 1024;
constexpr double DesignHeight = 768;

bool OutputsOwnedByWayland(const QScreen& screen) {
    // Xwayland names its RandR outputs XWAYLAND0, XWAYLAND1, ...
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
           screen.name().startsWith(QLatin1String("XWAYLAND"));
}

QScreen* ScreenShowing(const MonitorGeometry& monitor) {
    const QRect place(monitor.X, monitor.Y, monitor.Width, monitor.Height);
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry() == place) return screen;
    return QGuiApplication::primaryScreen();
}

}  // namespace

double DesignFitFactor(ScreenSize monitor) {
    return std::min(monitor.Width / DesignWidth, monitor.Height / DesignHeight);
}

// Qt's own scale factor for the screen, rather than the form drawn into a
// picture and scaled: Qt maps every click, touch and key focus to the scaled
// controls itself and draws the text sharp at the output's resolution. Set on
// the screen, not by QT_SCALE_FACTOR, because the output's size is known only
// once Qt has connected. Xwayland's emulated mode switch is no help: it
// stretches the window over the output without keeping the aspect, serves
// X clients only, and compositors differ in it.
std::optional<MonitorGeometry> FitDesignToOutput(const MonitorGeometry& monitor) {
    if (monitor.Size() == ScreenSize{1024, 768} || monitor.Width <= 0 || monitor.Height <= 0)
        return std::nullopt;
    QScreen* screen = ScreenShowing(monitor);
    if (!screen || !OutputsOwnedByWayland(*screen)) return std::nullopt;
    QHighDpiScaling::setScreenFactor(screen, DesignFitFactor(monitor.Size()));
    const QRect scaled = screen->geometry();
    return MonitorGeometry{scaled.x(), scaled.y(), scaled.width(), scaled.height()};
}

}  // namespace crossword
