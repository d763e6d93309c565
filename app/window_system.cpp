#include "window_system.h"

#include "unix_socket.h"

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <xcb/xcb.h>

#include <string_view>

namespace crossword {
namespace {

constexpr const char* HowToStart =
    "запустите кроссворд из меню рабочего стола или из терминала в сеансе рабочего стола";

// By XCB, which never ends the process: Xlib's default handler calls exit()
// should the server go away between the connection and its end.
bool CanOpenX(const char* name) {
    xcb_connection_t* connection = xcb_connect(name, nullptr);
    const bool opens = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return opens;
}

// The socket a Wayland compositor listens on for $WAYLAND_DISPLAY.
QByteArray WaylandSocketPath() {
    const QByteArray name = qgetenv("WAYLAND_DISPLAY").isEmpty() ? "wayland-0" : qgetenv("WAYLAND_DISPLAY");
    return name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name;
}

bool WaylandListens() {
    const QByteArray path = WaylandSocketPath();
    return path.startsWith('/') && SomeoneListensAt(path);
}

// The socket of a local X display (":1", ":1.0", "unix:1"); empty for
// another host's.
QByteArray XSocketPath(QByteArray display) {
    if (display.startsWith("unix:")) display.remove(0, 4);
    if (!display.startsWith(':')) return {};
    const qsizetype dot = display.indexOf('.');
    const QByteArray number = display.mid(1, dot < 0 ? -1 : dot - 1);
    bool isNumber = false;
    number.toUInt(&isNumber);
    return isNumber ? "/tmp/.X11-unix/X" + number : QByteArray();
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

std::optional<sockaddr_un> ChosenDisplaySocket() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("wayland")) return UnixAddress(WaylandSocketPath());
    if (platform.startsWith("xcb")) {
        const QByteArray path = XSocketPath(qgetenv("DISPLAY"));
        if (!path.isEmpty()) return UnixAddress(path);
    }
    return std::nullopt;
}

QString DisplayName() {
    const QString platform =
        qGuiApp ? QGuiApplication::platformName() : qEnvironmentVariable("QT_QPA_PLATFORM");
    return platform.startsWith(QLatin1String("wayland"))
               ? qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"))
               : qEnvironmentVariable("DISPLAY");
}

}  // namespace crossword
