#include "restore_guardian.h"

#include "guardian_process.h"
#include "guardian_protocol.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace crossword {
namespace {

// Up to 5 s, long enough for an armed guardian to switch back; should it
// take longer, it finishes on its own (its alarm ends it at 10 s).
constexpr int kReapTries = 500;
constexpr long kReapPauseNs = 10'000'000;

// Collects the guardian once it has ended, so that it leaves no zombie.
void Reap(pid_t pid) {
    const timespec pause{0, kReapPauseNs};
    for (int i = 0; i < kReapTries; ++i) {
        const pid_t done = waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) return;
        nanosleep(&pause, nullptr);
    }
}

}  // namespace

RestoreGuardian RestoreGuardian::Start() {
    int ends[2];
    // Close-on-exec: nothing the program may start keeps the guardian waiting.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return {-1, -1};
    const pid_t pid = fork();
    if (pid == 0) guardian::Run(ends[1]);
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        return {-1, -1};
    }
    return {ends[0], pid};
}

RestoreGuardian::~RestoreGuardian() {
    if (channel_ >= 0) close(channel_);
    if (pid_ > 0) Reap(pid_);
}

void RestoreGuardian::Arm(const randr::Settings& saved, const std::string& displayName) {
    Send(guardian::ArmLine(saved, displayName));
}

void RestoreGuardian::Disarm() {
    Send(guardian::RestoredLine());
    disarmed_ = true;
}

void RestoreGuardian::Send(const std::string& line) {
    if (channel_ < 0 || disarmed_) return;
    // A guardian that has died must not take the program with it (SIGPIPE).
    // A long line may go out in parts.
    std::size_t sent = 0;
    while (sent < line.size()) {
        const ssize_t n = send(channel_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace crossword
