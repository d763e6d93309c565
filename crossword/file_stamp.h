// What tells, without reading it, that a file has changed since it was last
// seen: which file the name leads to, its size and its times.
#pragma once

#include <cstdint>
#include <string>

struct stat;

namespace crossword {

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0,
                 changedNanoseconds = 0;  // the inode's: a rename or copy over it moves it too
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file the name leads to now; one that does not exist
// when there is none (or it cannot be looked at).
FileStamp StampOf(const std::string& path);
// The stamp of what a stat call found.
FileStamp StampOf(const struct stat& status);

}  // namespace crossword
