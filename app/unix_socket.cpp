#include "unix_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace crossword {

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

bool SomeoneListensAt(const sockaddr_un& address) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool listens = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return listens;
}

}  // namespace crossword
