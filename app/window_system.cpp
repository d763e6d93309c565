#include "window_system.h"

#include "unix_socket.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <X11/Xlib.h>

#include <string_view>

namespace crossword {
namespace {

constexpr const char* HowToStart =
    "запустите кроссворд из меню рабочего стола или из терминала в сеансе рабочего стола";

bool CanOpenX(const char* name) {
    Display* display = XOpenDisplay(name);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

// Whether a Wayland compositor listens at $WAYLAND_DISPLAY.
bool WaylandListens() {
    const QByteArray name = qgetenv("WAYLAND_DISPLAY").isEmpty() ? "wayland-0" : qgetenv("WAYLAND_DISPLAY");
    const QByteArray path = name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
    return path.startsWith('/') && SomeoneListensAt(path);
}

bool WaylandPluginInstalled() {
    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
    return QFileInfo::exists(platforms + QStringLiteral("libqwayland-generic.so"));
}

std::string CannotOpen(const QByteArray& display) {
    if (display.isEmpty())
        return std::string("crossword: нет доступа к экрану: переменная DISPLAY не задана; ") + HowToStart;
    return "crossword: нет доступа к экрану " + display.toStdString() + "; " + HowToStart;
}

}  // namespace

std::optional<std::string> ChooseWindowSystem() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    // Opening the display costs a connection to the X server: only the
    // branches that need the answer ask for it.
    const auto xOpens = [&display] { return !display.isEmpty() && CanOpenX(display.constData()); };

    if (platform.startsWith("xcb")) {
        if (!xOpens()) return CannotOpen(display);
    } else if (platform.startsWith("wayland")) {
        if (!WaylandListens())
            return "crossword: нет доступа к экрану: по WAYLAND_DISPLAY не отвечает композитор Wayland; " +
                   std::string(HowToStart);
    } else if (platform.isEmpty()) {
        if (xOpens()) {
            qputenv("QT_QPA_PLATFORM", "xcb");
        } else if (qgetenv("XDG_SESSION_TYPE") == "wayland" && WaylandListens() && WaylandPluginInstalled()) {
            qputenv("QT_QPA_PLATFORM", "wayland");
        } else {
            return CannotOpen(display);
        }
    }
    return std::nullopt;  // another platform (offscreen, vnc, ...) chosen by the user
}

QString DisplayName() {
    return QGuiApplication::platformName() == QLatin1String("wayland")
               ? qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"))
               : qEnvironmentVariable("DISPLAY");
}

}  // namespace crossword
