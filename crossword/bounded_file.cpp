/*
 * Opens a file without blocking, checks the opened descriptor and reads its bytes up to a limit,
 * giving either the whole content or a Russian reason. The two public readers differ in how they
 * open the name and then share ReadOpenedFile, which does the type check, the size check and the
 * reading. The reason string is cleared first, so it stays empty on success.
 */
#include "bounded_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system_error_text.h"

namespace crossword {

namespace {

// What a file that is not a regular one is instead.
std::string NotARegularFile(mode_t mode) {
    if (S_ISDIR(mode)) return "это каталог, а не файл";
    if (S_ISFIFO(mode)) return "это канал (FIFO), а не файл";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "это устройство, а не файл";
    if (S_ISSOCK(mode)) return "это сокет, а не файл";
    return "это не обычный файл";
}

std::string TooLarge(std::size_t limit, std::string_view kind) {
    // Whole units, rounded down: a limit of 1 << 20 reads as 1 МБ, and 1 << 19 as 512 КБ.
    const std::string size =
        limit >= (1u << 20) ? std::to_string(limit >> 20) + " МБ" : std::to_string(limit >> 10) + " КБ";
    return "файл больше " + size + ": " + std::string(kind);
}

// Owns the descriptor and closes it on each return path. Copying is deleted because two owners
// would close the same number twice. A negative value, from a failed open, is held but not closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string OpenFailureText(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "нет такого файла";
        case EACCES:
        case EPERM:
            return "нет прав на чтение";
        default:
            return SystemErrorText(error);
    }
}

namespace {

// The bytes of the file opened as `file`; see ReadBoundedFile.
std::optional<std::string> ReadOpenedFile(const FileDescriptor& file, std::size_t limit,
                                          std::string_view kind, std::string& why) {
    struct stat status {};
    // A failed open is handled here too: errno still holds the open's error, so nothing that could
    // change it may be put between the open and this test.
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        why = OpenFailureText(errno);
        return std::nullopt;
    }
    // A folder can be opened for reading, so a successful open does not yet prove that this is a
    // regular file.
    if (!S_ISREG(status.st_mode)) {
        why = NotARegularFile(status.st_mode);
        return std::nullopt;
    }
    // Refuses a large file before any memory is reserved for it; the check after the loop covers
    // growth since fstat.
    if (static_cast<std::size_t>(status.st_size) > limit) {
        why = TooLarge(limit, kind);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
    char buffer[16384];
    // One byte past the limit is enough to know the file has grown too large.
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        // A signal interrupted the read before any byte arrived, so it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = SystemErrorText(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    // The last read may overshoot the limit by up to a buffer's length; the surplus leads to
    // refusal, never to a truncated result.
    if (bytes.size() > limit) {
        why = TooLarge(limit, kind);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::string> ReadBoundedFile(const std::string& name, std::size_t limit, std::string_view kind,
                                           std::string& why) {
    why.clear();
    // Non-blocking, so that a FIFO with no writer does not hold the open;
    // what the name is, is asked of the file opened, not of the name again.
    const FileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return ReadOpenedFile(file, limit, kind, why);
}

std::optional<std::string> ReadBoundedFileIn(int folder, const std::string& name, std::size_t limit,
                                             std::string_view kind, std::string& why) {
    why.clear();
    const FileDescriptor file(
        ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    // With O_NOFOLLOW, opening a symbolic link fails with ELOOP, which gets its own wording before
    // the general texts apply.
    if (file.get() < 0 && errno == ELOOP) {
        why = "это символьная ссылка, а не файл";
        return std::nullopt;
    }
    return ReadOpenedFile(file, limit, kind, why);
}

std::optional<std::string> ReadCrosswordFileBytes(const std::string& name, std::string& why) {
    return ReadBoundedFile(name, MaxCrosswordFileBytes, "это не файл кроссворда", why);
}

}  // namespace crossword
