// Unix stream sockets named by a path, as the Wayland compositor and a
// crossword already running listen on them.
#pragma once

#include <QByteArray>

#include <sys/un.h>

#include <optional>

namespace crossword {

// The socket address of that path; nullopt when the path is too long for one.
std::optional<sockaddr_un> UnixAddress(const QByteArray& path);

// Whether a process listens on the socket at that path: a connection is
// made and closed at once.
bool SomeoneListensAt(const QByteArray& path);
// The same at that address; async-signal-safe.
bool SomeoneListensAt(const sockaddr_un& address);

}  // namespace crossword
