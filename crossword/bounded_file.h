// Reading a file as input from a stranger: only a regular file, never
// waited on (a FIFO, a device), and no larger than its kind can be.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace crossword {

// The bytes of the file, or nothing with why not in `why`, in Russian
// («нет такого файла», «это канал (FIFO), а не файл», «файл больше 1 МБ: …»).
// A file larger than `limit` bytes is refused, named as `kind` («это не
// файл кроссворда»), also when it grows while being read.
std::optional<std::string> ReadBoundedFile(const std::string& name, std::size_t limit, std::string_view kind,
                                           std::string& why);

// ReadBoundedFile for the file `name` in the open folder `folder` (a
// descriptor), as it is there: a symbolic link is refused, not followed.
std::optional<std::string> ReadBoundedFileIn(int folder, const std::string& name, std::size_t limit,
                                             std::string_view kind, std::string& why);

// A crossword file is a page of text: anything larger is not one.
inline constexpr std::size_t MaxCrosswordFileBytes = 1 << 20;

// ReadBoundedFile for a crossword file.
std::optional<std::string> ReadCrosswordFileBytes(const std::string& name, std::string& why);

// Why a file could not be opened, for errno `error`.
std::string OpenFailureText(int error);

}  // namespace crossword
