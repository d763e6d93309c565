#include "guardian_process.h"

#include "active_window_blink.h"
#include "guardian_protocol.h"
#include "randr_switch.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string>

namespace crossword::guardian {
namespace {

constexpr int kChannelFd = 3;
// Should the X server hang, the guardian still goes away in the end.
constexpr unsigned kRestoreSeconds = 10;

// Keeps only the socket (as fd 3) and the standard error, where it says so
// when it has put the display back; the other standard streams point
// nowhere, so the guardian holds none of the program's other files, pipes
// or terminals.
void KeepOnlyChannel(int channel) {
    if (channel != kChannelFd) {
        dup2(channel, kChannelFd);
        close(channel);
    }
    if (close_range(kChannelFd + 1, UINT_MAX, 0) != 0) {
        for (int fd = kChannelFd + 1; fd < 65536; ++fd) close(fd);
    }
    const int devNull = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 1; ++fd) {
        if (devNull >= 0 && devNull != fd) dup2(devNull, fd);
    }
    if (devNull > 2) close(devNull);
}

// Ctrl+C and a closing terminal reach the whole process group, and a
// SIGTERM may be meant for everything the program started: those end the
// program the ordinary way, which disarms the guardian first.
void IgnoreTerminalSignals() {
    for (int sig : {SIGINT, SIGHUP, SIGTERM, SIGQUIT, SIGPIPE}) signal(sig, SIG_IGN);
    // Whatever the program's starter blocked, the alarm below must get through.
    signal(SIGALRM, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

void Say(const char* line) {
    for (std::size_t left = std::strlen(line); left > 0;) {
        const ssize_t n = write(STDERR_FILENO, line, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        line += n;
        left -= static_cast<std::size_t>(n);
    }
}

void Restore(const Command& armed) {
    alarm(kRestoreSeconds);
    Display* display = XOpenDisplay(armed.displayName.c_str());
    if (!display) return;
    if (randr::Available(display)) {
        randr::Restore(display, armed.saved);
        Say("crossword: программа завершилась, не вернув экран; прежний режим экрана восстановлен\n");
        BlinkActiveWindow(display);
    }
    XCloseDisplay(display);
}

}  // namespace

void Run(int channel) {
    prctl(PR_SET_NAME, "crossword-guard");
    IgnoreTerminalSignals();
    KeepOnlyChannel(channel);

    std::optional<Command> armed;
    std::string pending;
    char buffer[256];
    for (;;) {
        const ssize_t got = read(kChannelFd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;  // the program has gone
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const auto command = ParseLine(std::string_view(pending).substr(0, end));
            pending.erase(0, end + 1);
            if (!command) continue;
            if (command->kind == Command::Kind::Restored) _exit(0);
            armed = command;
        }
    }
    if (armed) Restore(*armed);
    _exit(0);
}

}  // namespace crossword::guardian
