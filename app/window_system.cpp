#include "window_system.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLibraryInfo>

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

namespace crossword {
namespace {

constexpr const char* HowToStart =
    "start the crossword from the desktop's menu, or from a terminal of a desktop session";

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
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.startsWith('/') == false || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool listens = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return listens;
}

bool WaylandPluginInstalled() {
    const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
    return QFileInfo::exists(platforms + QStringLiteral("libqwayland-generic.so"));
}

std::string CannotOpen(const QByteArray& display) {
    if (display.isEmpty())
        return std::string("crossword: cannot open the display: DISPLAY is not set; ") + HowToStart;
    return "crossword: cannot open the display " + display.toStdString() + "; " + HowToStart;
}

}  // namespace

std::optional<std::string> ChooseWindowSystem() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const bool x = !display.isEmpty() && CanOpenX(display.constData());

    if (platform.startsWith("xcb")) {
        if (!x) return CannotOpen(display);
    } else if (platform.startsWith("wayland")) {
        if (!WaylandListens())
            return "crossword: cannot open the display: no Wayland compositor at WAYLAND_DISPLAY; " +
                   std::string(HowToStart);
    } else if (platform.isEmpty()) {
        if (x) {
            qputenv("QT_QPA_PLATFORM", "xcb");
        } else if (qgetenv("XDG_SESSION_TYPE") == "wayland" && WaylandListens() && WaylandPluginInstalled()) {
            qputenv("QT_QPA_PLATFORM", "wayland");
        } else {
            return CannotOpen(display);
        }
    }
    return std::nullopt;  // another platform (offscreen, vnc, ...) chosen by the user
}

}  // namespace crossword
