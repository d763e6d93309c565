#include "lost_display_message.h"

#include "unix_socket.h"
#include "window_system.h"

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QThread>

#include <signal.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

namespace crossword {
namespace {

QtMessageHandler qtHandler = nullptr;
std::string line;  // what the program says
std::optional<sockaddr_un> displaySocket;
std::once_flag reported;

// How long Qt's last words before its abort wait for a display that goes
// away: a compositor may still take connections while it ends.
constexpr int kGoingAwayMs = 1000;

// Qt's words when the display goes away, before it ends the program.
bool IsLostDisplay(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

// Whether nobody listens on the display's socket any more; async-signal-safe.
bool DisplayGone() { return displaySocket && !SomeoneListensAt(*displaySocket); }

// Whether the display has gone while Qt starts on it: it answered when the
// window system was chosen, and whatever Qt says now (it cannot connect, or
// read the keyboard's layout, or load its platform) is about that.
bool GoneWhileStarting(QtMsgType type) {
    if (type == QtDebugMsg || !QCoreApplication::startingUp()) return false;
    for (int waited = 0;; waited += 50) {
        if (DisplayGone()) return true;
        if (type != QtFatalMsg || waited >= kGoingAwayMs) return false;
        QThread::msleep(50);
    }
}

// Whether Qt's connection to the X server has broken. Asked on the GUI
// thread only, which owns the application's native interface.
bool XConnectionBroken() {
    if (!qGuiApp || QThread::currentThread() != qGuiApp->thread()) return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() && xcb_connection_has_error(x11->connection());
}

// Qt's warnings about the display (a shared-memory segment or an EGL display
// it could not get, say) that come once the display has gone, before it
// tells so.
bool IsAboutLostDisplay(QtMsgType type, const QMessageLogContext& context) {
    return (type == QtWarningMsg || type == QtCriticalMsg) && context.category &&
           QLatin1String(context.category).startsWith(QLatin1String("qt.qpa.")) &&
           (XConnectionBroken() || DisplayGone());
}

// Qt would end the program with exit() from its event thread, or with an
// abort: exit() runs the static destructors while other threads still use
// what they destroy, and an abort is a crash report. Nothing is left to do
// here, with the display gone: the restore guardian sees the program end.
[[noreturn]] void EndForLostDisplay() {
    // Qt may say it more than once on its way out, from more than one thread:
    // a second caller waits until the line is out.
    std::call_once(reported, [] { std::fputs(line.c_str(), stderr); });
    _exit(1);
}

// Qt 6.4 reads the X server's replies without looking whether they came:
// should the server go away while Qt sets up its screens, Qt crashes on a
// missing one. A crash once the display has gone is that; any other goes on
// to its core dump, as does the signal sent by kill.
extern "C" void OnCrash(int sig) {
    if (DisplayGone()) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
        _exit(1);
    }
    raise(sig);  // pending until this returns, then taken the default way
}

void ReportCrashesForLostDisplay() {
    struct sigaction action = {};
    action.sa_handler = OnCrash;
    action.sa_flags = SA_RESETHAND;  // the default action again, once here
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGSEGV, SIGBUS}) sigaction(sig, &action, nullptr);
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type != QtDebugMsg && IsLostDisplay(message)) || IsAboutLostDisplay(type, context) ||
        GoneWhileStarting(type))
        EndForLostDisplay();
    qtHandler(type, context, message);
}

}  // namespace

void ReportLostDisplayInOneLine() {
    line = "crossword: потеряна связь с экраном " + DisplayName().toStdString() +
           "; запустите кроссворд снова из меню рабочего стола\n";
    displaySocket = ChosenDisplaySocket();
    qtHandler = qInstallMessageHandler(Handle);
    ReportCrashesForLostDisplay();
    // A write to a display that has gone would end the program by SIGPIPE
    // before Qt could tell that the connection broke.
    signal(SIGPIPE, SIG_IGN);
}

}  // namespace crossword
