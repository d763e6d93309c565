#include "shutdown_signals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace crossword {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler may only do async-signal-safe things, on whichever thread it
// runs: it marks the request and writes one byte to the pipe, which wakes
// the event loop. A request that finds no pipe yet is written by the
// constructor, which sets the pipe before it looks for one.
std::atomic<int> wakeFd{-1};
std::atomic<bool> requested{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void Wake(int fd) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(fd, &byte, 1);
}

extern "C" void OnShutdownSignal(int) {
    const int savedErrno = errno;
    requested.store(true);
    const int fd = wakeFd.load();
    if (fd >= 0 && requested.exchange(false)) Wake(fd);
    errno = savedErrno;
}

void Install(struct sigaction* previous) {
    struct sigaction action = {};
    action.sa_handler = OnShutdownSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int sig : kSignals) sigaddset(&action.sa_mask, sig);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &action, previous ? &previous[i] : nullptr);
    }
}

}  // namespace

void DeferShutdownSignals() { Install(nullptr); }

bool ShutdownSignalDeferred() { return requested.load(); }

void DeferShutdownSignal() { OnShutdownSignal(SIGTERM); }

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ShutdownSignals::Drain);
    Install(previous_);
    wakeFd.store(pipe_[1]);
    if (requested.exchange(false)) Wake(pipe_[1]);
}

ShutdownSignals::~ShutdownSignals() {
    if (pipe_[0] < 0) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &previous_[i], nullptr);
    }
    wakeFd.store(-1);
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
