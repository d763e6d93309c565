#include "shutdown_signals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace crossword {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler may only do async-signal-safe things: it writes one byte to
// the pipe, which wakes the event loop.
volatile sig_atomic_t wakeFd = -1;

extern "C" void WakeEventLoop(int signalNumber) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t ignored = write(wakeFd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    wakeFd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShutdownSignals::Drain);

    struct sigaction action = {};
    action.sa_handler = WakeEventLoop;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals) sigaddset(&action.sa_mask, sig);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &action, &previous_[i]);
    }
}

ShutdownSignals::~ShutdownSignals() {
    if (pipe_[0] < 0) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &previous_[i], nullptr);
    }
    wakeFd = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

void ShutdownSignals::Drain() {
    char bytes[16];
    ssize_t got;
    while ((got = read(pipe_[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < got; ++i) emit closeRequested();
    }
}

}  // namespace crossword
