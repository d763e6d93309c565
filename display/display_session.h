// The display for one run of the crossword. Made in main before the window:
// it switches the primary monitor to 1024 × 768, with the restore guardian
// told what to put back before anything changes. Destroyed, it puts the
// display back as it found it, which leaves the guardian nothing to do.
#pragma once

#include "display_mode.h"

namespace crossword {

class DisplaySession {
public:
    // The guardian, when given, takes over the restore should the program
    // end without destroying the session (a crash, SIGKILL).
    explicit DisplaySession(DisplayMode& display, RestoreGuardian* guardian = nullptr);
    ~DisplaySession();
    DisplaySession(const DisplaySession&) = delete;
    DisplaySession& operator=(const DisplaySession&) = delete;

    // The primary monitor after the switch: what the window covers.
    const MonitorGeometry& Monitor() const { return monitor_; }

private:
    DisplayMode& display_;
    MonitorGeometry monitor_;
};

}  // namespace crossword
