/*
 * Moves the process into its own mount namespace and mounts tmpfs disks of a fixed size, which can
 * be filled until a chosen amount is free. An ordinary user has to enter the namespace before
 * making a disk, because only there does he have the right to mount. Failed system calls in both
 * steps become text, and an empty text means success.
 */
#include "small_disk.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace crossword::testing {

namespace {

bool WriteProcFile(const char* name, const std::string& text) {
    std::ofstream file(name);
    file << text;
    // Flushing makes the kernel take or refuse the text now, so the returned state includes a
    // refusal.
    file.flush();
    return static_cast<bool>(file);
}

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

constexpr const char* FillerName = "/.filler";

}  // namespace

std::string EnterOwnMountNamespace() {
    if (::geteuid() != 0) {
        // Both ids are read before unshare, since afterwards they show as unmapped until the maps
        // are written.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Errno("unshare(CLONE_NEWUSER)");
        // The kernel lets an unprivileged process write gid_map only after setgroups is denied, so
        // the order matters.
        if (!WriteProcFile("/proc/self/setgroups", "deny") ||
            !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return "cannot map the user into the new user namespace";
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return Errno("unshare(CLONE_NEWNS)");
    }
    // What is mounted here stays here.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return Errno("mount --make-rprivate");
    return {};
}

SmallDisk::SmallDisk(std::string at, std::size_t bytes) : at_(std::move(at)) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", at_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        problem_ = Errno("mount tmpfs");
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH unmounts even while files on the disk are open.
    if (problem_.empty()) ::umount2(at_.c_str(), MNT_DETACH);
}

std::size_t SmallDisk::Free() const {
    struct statvfs disk {};
    if (::statvfs(at_.c_str(), &disk) != 0) return 0;
    return static_cast<std::size_t>(disk.f_bavail) * disk.f_frsize;
}

bool SmallDisk::LeaveFree(std::size_t bytes) {
    const std::string filler = at_ + FillerName;
    ::unlink(filler.c_str());
    const std::size_t free = Free();
    if (free < bytes) return false;
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'x');
    // With 20480 free and 8192 asked for, left starts at 12288 and goes in three blocks.
    for (std::size_t left = free - bytes; left > 0;) {
        const std::size_t n = std::min(left, block.size());
        if (::write(fd, block.data(), n) != static_cast<ssize_t>(n)) break;
        left -= n;
    }
    ::close(fd);
    return Free() == bytes;
}

}  // namespace crossword::testing
