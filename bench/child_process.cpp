/*
 * Runs a command in a forked child and follows it until its wait status is collected. Every wait
 * goes through Reap, which sets ended_ once. After that the pid may belong to another process, so
 * signals are sent only while ended_ is false.
 */
#include "child_process.h"

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

namespace crossword::bench {

namespace {

// In the child, before exec: each folder an empty tmpfs, seen by it alone.
bool EmptyFolders(const std::vector<std::string>& folders) {
    if (folders.empty()) return true;
    // Mounts in a new namespace still propagate where they are shared, so all are made private
    // first; otherwise the tmpfs would cover the folder outside the child too.
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        std::perror("startup_probe: a mount namespace of its own (root only)");
        return false;
    }
    for (const std::string& folder : folders) {
        // The result is ignored as the folder may exist already; a missing one fails at the mount.
        mkdir(folder.c_str(), 0700);
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "mode=0755") != 0) {
            std::perror(folder.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& emptied) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        if (!EmptyFolders(emptied)) _exit(126);
        execv(argv[0], argv.data());
        std::perror(argv[0]);
        // _exit skips the exit handlers and unflushed stdio buffers copied from the parent.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        Reap(0);
    }
}

bool ChildProcess::Reap(int options) {
    if (ended_) return true;
    pid_t done;
    // With WNOHANG a child still running gives 0, which leaves ended_ false.
    while ((done = waitpid(pid_, &status_, options)) < 0 && errno == EINTR) {
    }
    if (done == pid_) ended_ = true;
    return ended_;
}

bool ChildProcess::Running() { return Started() && !Reap(WNOHANG); }

long ChildProcess::PeakResidentKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    // Reached once the child has ended: a zombie's status has no VmHWM line, so read the peak
    // before Terminate.
    return -1;
}

int ChildProcess::Terminate(int timeoutMs) {
    if (!Started()) return -1;
    if (!ended_) kill(pid_, SIGTERM);
    const timespec pause{0, 1'000'000};
    // Each round sleeps about a millisecond, so timeoutMs counts rounds and the real wait runs
    // somewhat longer.
    for (int waited = 0; waited < timeoutMs && !Reap(WNOHANG); ++waited) nanosleep(&pause, nullptr);
    if (!ended_) {
        kill(pid_, SIGKILL);
        Reap(0);
        return -1;
    }
    return status_;
}

std::string DescribeStatus(int status) {
    if (status < 0) return "no end within the time allowed";
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

}  // namespace crossword::bench
