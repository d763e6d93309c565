// Writing a file so that it either holds every new byte or stays exactly as
// it was: the bytes go to a new file beside it, which is synced to the disk
// and only then renamed over the old one. Every file the program writes (a
// crossword, a PDF, the maker's settings and recovery copies, the file a
// game is played from) is written so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crossword {

// Writes `bytes` as the file `path`, through a symbolic link to the file it
// names; an existing file keeps its permissions. Nothing when every byte is
// on the disk; else why not, in Russian (SystemErrorText's words), with the
// file as it was and no temporary file left. Only a regular file is
// replaced: a folder, a FIFO or a device is refused.
// A new file gets the umask's permissions, or `newFileMode` when given (a
// pupil's record in a lab's shared folder, which the teacher must read
// whatever the pupil's umask).
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                               std::optional<unsigned> newFileMode = std::nullopt);

// Writes all of `bytes` to an open descriptor (a pipe, standard output),
// however many writes it takes; nothing, or why not.
std::optional<std::string> WriteAll(int fd, std::string_view bytes);

}  // namespace crossword
