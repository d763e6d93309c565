#include "unix_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace crossword {
namespace {

// An answer is one short line.
constexpr std::size_t kMaxAnswerBytes = 64;

// Connects a new socket to that path; -1 when it cannot.
int Connect(const QByteArray& path, int flags) {
    const auto address = UnixAddress(path);
    if (!address) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0) return fd;
    close(fd);
    return -1;
}

bool TryAgain() { return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK; }

}  // namespace

std::optional<sockaddr_un> UnixAddress(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

bool SomeoneListensAt(const QByteArray& path) {
    const auto address = UnixAddress(path);
    return address && SomeoneListensAt(*address);
}

// Async-signal-safe: a socket, a connect and a close.
bool SomeoneListensAt(const sockaddr_un& address) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool listens = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return listens;
}

// On a Unix socket a connection is made at once or refused: with a full
// queue, connect() fails with EAGAIN where a blocking one would wait.
int ConnectWithoutWaiting(const QByteArray& path) { return Connect(path, SOCK_NONBLOCK); }

std::optional<std::string> Converse(int fd, std::string_view request, const QDeadlineTimer& deadline) {
    std::string answer;
    for (;;) {
        const bool sending = !request.empty();
        pollfd ready{fd, static_cast<short>(sending ? POLLOUT : POLLIN), 0};
        const int polled = poll(&ready, 1, static_cast<int>(deadline.remainingTime()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;  // the deadline has passed
        if (sending) {
            // No SIGPIPE when the other end has gone: send() says so instead.
            const ssize_t n = send(fd, request.data(), request.size(), MSG_NOSIGNAL);
            if (n < 0 && !TryAgain()) return std::nullopt;
            if (n > 0) request.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        char buffer[kMaxAnswerBytes];
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && !TryAgain())) return std::nullopt;
        if (n > 0) answer.append(buffer, static_cast<std::size_t>(n));
        if (const std::size_t end = answer.find('\n'); end != answer.npos) return answer.substr(0, end + 1);
        if (answer.size() > kMaxAnswerBytes) return std::nullopt;
    }
}

}  // namespace crossword
