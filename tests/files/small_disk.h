// A real file system that fills up: a tmpfs of a few hundred kilobytes,
// mounted in a mount namespace of the test process's own, so that nothing
// outside the test sees it and it goes with the process.
#pragma once

#include <cstddef>
#include <string>

namespace crossword::testing {

// Gives this process a mount namespace of its own: as root, or else as root
// of a new user namespace. Call first thing in main, before any thread
// starts. Why it could not, or empty.
std::string EnterOwnMountNamespace();

class SmallDisk {
public:
    // Mounts a tmpfs of `bytes` on the folder `at`, which must exist.
    SmallDisk(std::string at, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Why it is not mounted, or empty.
    const std::string& Problem() const { return problem_; }
    const std::string& Path() const { return at_; }
    // Fills the disk with a file of its own until only `bytes` are free
    // (to the page); false when it cannot.
    bool LeaveFree(std::size_t bytes);
    std::size_t Free() const;

private:
    std::string at_;
    std::string problem_;
};

}  // namespace crossword::testing
