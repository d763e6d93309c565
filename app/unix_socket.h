// Unix stream sockets named by a path, as the Wayland compositor and a
// crossword already running listen on them.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

#include <sys/un.h>

#include <optional>
#include <string>
#include <string_view>

namespace crossword {

// The socket address of that path; nullopt when the path is too long for one.
std::optional<sockaddr_un> UnixAddress(const QByteArray& path);

// Whether a process listens on the socket at that path: a connection is
// made and closed at once.
bool SomeoneListensAt(const QByteArray& path);
// The same at that address; async-signal-safe.
bool SomeoneListensAt(const sockaddr_un& address);

// A non-blocking connection to the socket at that path, or -1 when nobody
// listens there or its queue of connections is full. The caller closes it.
int ConnectWithoutWaiting(const QByteArray& path);

// Sends the request on the connection and reads the answer's line (with
// its newline) before the deadline; nullopt when no whole line came back by
// then, or the other end closed first.
std::optional<std::string> Converse(int fd, std::string_view request, const QDeadlineTimer& deadline);

}  // namespace crossword
