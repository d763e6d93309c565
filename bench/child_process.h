// A program started with fork and exec, its peak memory, and its end.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace crossword::bench {

class ChildProcess {
public:
    // Starts the command (the program and its arguments); its output goes
    // where ours goes. Each folder of `emptied` is an empty one for it (a
    // new tmpfs over it, in a mount namespace of its own), which needs root.
    explicit ChildProcess(const std::vector<std::string>& command,
                          const std::vector<std::string>& emptied = {});
    // Kills it if it is still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // Whether it is still running (not ended, not a zombie).
    bool Running();
    // Its peak resident memory so far (VmHWM) in KiB, or -1. A child it
    // forked has its own.
    long PeakResidentKiB() const;
    // Sends SIGTERM and waits up to timeoutMs for it to end. Returns its
    // wait status, or -1 if it did not end (it is then killed).
    int Terminate(int timeoutMs);

private:
    bool Reap(int options);

    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

// A wait status in words: "exit 0", "signal 15".
std::string DescribeStatus(int status);

}  // namespace crossword::bench
