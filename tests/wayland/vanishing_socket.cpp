// A Wayland socket that goes away right after its first caller:
//   vanishing_socket PATH
// Listens at PATH, takes one connection and closes it, then stops listening
// and removes PATH. A program that looks for a compositor there first sees
// one, and then none when it connects for real: the compositor has gone
// between the two.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vanishing_socket PATH\n");
        return 2;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof address.sun_path) return 2;
    std::strcpy(address.sun_path, argv[1]);
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0 || bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, 4) != 0) {
        std::perror("vanishing_socket");
        return 1;
    }
    const int caller = accept(listening, nullptr, nullptr);
    if (caller >= 0) close(caller);
    close(listening);
    unlink(argv[1]);
    return caller >= 0 ? 0 : 1;
}
