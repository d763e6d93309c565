// The guard that never leaves the display switched: a small process forked
// at start-up that switches it back when the program ends without doing so
// itself (a crash, SIGKILL), since then nothing in the program can run.
#pragma once

#include "display_mode.h"
#include "randr_plan.h"
#include "restore_point.h"

#include <sys/types.h>

#include <memory>
#include <string>

namespace crossword {

class RestoreGuardian : public RestoreGuard {
public:
    // Forks the guardian. Call first thing in main, before QApplication
    // exists, while the process still has a single thread.
    static RestoreGuardian Start();
    // Lets the guardian go (it switches back only if still armed) and
    // waits a moment for it to end.
    ~RestoreGuardian() override;
    RestoreGuardian(const RestoreGuardian&) = delete;
    RestoreGuardian& operator=(const RestoreGuardian&) = delete;

    // Should the program end from now on, the guardian puts those settings
    // back into that display (as XrandrDisplayMode's restore does).
    void Arm(const randr::Settings& saved, const std::string& displayName) override;
    // The program has put the display back itself: the guardian ends at
    // once, and cannot be armed again.
    void Disarm() override;
    // The guardian's process, or -1 when it could not be started.
    pid_t Pid() const { return pid_; }

private:
    RestoreGuardian(int channel, pid_t pid) : channel_(channel), pid_(pid) {}
    void Send(const std::string& line);

    int channel_;
    pid_t pid_;
    bool disarmed_ = false;
};

}  // namespace crossword
