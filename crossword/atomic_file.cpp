#include "atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system_error_text.h"

namespace crossword {

namespace {

std::optional<std::string> Failure() { return SystemErrorText(errno); }

// The file a write to `path` replaces: the path itself, or the file its
// symbolic link names. Empty with errno set when the link leads nowhere.
std::string WriteTarget(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) return {};
    return resolved;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why no file could be made in the target's folder.
std::string FolderFailure(int error) {
    if (error == ENOENT || error == ENOTDIR) return "нет такого каталога";
    if (error == EACCES || error == EPERM) return "нет прав на запись в каталог";
    return SystemErrorText(error);
}

// A new file beside `target`, hidden, created by this call alone (O_EXCL);
// its descriptor, or -1 with errno set.
int CreateBeside(const std::string& target, std::string& name) {
    std::random_device random;
    const std::string stem = FolderOf(target) + "/." + NameOf(target) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + std::to_string(random() % 1000000000u) + ".tmp";
        // 0666: the umask gives a new file the permissions any other would get.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The new file gets the old one's owner, where this user may give it, and permissions.
void TakeOverOwnerAndMode(int fd, const struct stat& old) {
    // The owner first: changing it clears the set-id bits, which the mode then puts back.
    const bool owned = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    ::fchmod(fd, old.st_mode & (owned ? 07777 : 0777));
}

// Writes, syncs and closes the descriptor; nothing, or why not.
std::optional<std::string> Finish(int fd, std::string_view bytes) {
    auto failure = WriteAll(fd, bytes);
    // Some file systems (NFS, a full one with delayed allocation) report a lost write only here.
    if (!failure && ::fsync(fd) != 0) failure = Failure();
    if (::close(fd) != 0 && !failure && errno != EINTR) failure = Failure();
    return failure;
}

// The rename is on the disk only once the folder is: a crash just after it
// would otherwise bring the old file back. Where the folder cannot be synced
// the file is written all the same.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failure();
        if (n == 0) return SystemErrorText(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                               std::optional<unsigned> newFileMode) {
    const std::string target = WriteTarget(path);
    if (target.empty()) return Failure();
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return Failure();
    if (exists && S_ISDIR(old.st_mode)) return SystemErrorText(EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return std::string("это не обычный файл");
    // Replacing the file needs the right to change it, not only its folder's.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return errno == EACCES ? "нет прав на запись в файл" : SystemErrorText(errno);

    std::string temporary;
    const int fd = CreateBeside(target, temporary);
    if (fd < 0) return FolderFailure(errno);
    if (exists)
        TakeOverOwnerAndMode(fd, old);
    else if (newFileMode)
        ::fchmod(fd, static_cast<mode_t>(*newFileMode & 0777));
    auto failure = Finish(fd, bytes);
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) failure = Failure();
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    SyncFolder(FolderOf(target));
    return std::nullopt;
}

}  // namespace crossword
