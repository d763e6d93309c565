/*
 * Turns what stat reports into a stamp to compare with an earlier one; the path overload looks the
 * file up and passes the result on.
 */
#include "file_stamp.h"

#include <sys/stat.h>

namespace crossword {

FileStamp StampOf(const std::string& path) {
    struct stat status {};
    // Any failure of stat, not just a missing file, gives the default stamp, whose exists is
    // false.
    if (::stat(path.c_str(), &status) != 0) return {};
    return StampOf(status);
}

FileStamp StampOf(const struct stat& status) {
    return FileStamp{true,
                     static_cast<std::uint64_t>(status.st_dev),
                     static_cast<std::uint64_t>(status.st_ino),
                     static_cast<std::int64_t>(status.st_size),
                     static_cast<std::int64_t>(status.st_mtim.tv_sec),
                     static_cast<std::int64_t>(status.st_mtim.tv_nsec),
                     static_cast<std::int64_t>(status.st_ctim.tv_sec),
                     static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}

}  // namespace crossword
