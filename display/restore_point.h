// What a restore of the display would put back, as the switches change it,
// and the guard told of it: armed with it before anything changes (and
// again as later switches add to it), disarmed once the program's own
// restore has put it back. Plain C++: tested without a display server.
#pragma once

#include <optional>
#include <string>

#include "randr_plan.h"

namespace crossword {

// Whatever puts the display back should the program end without doing so.
class RestoreGuard {
public:
    virtual ~RestoreGuard() = default;
    virtual void Arm(const randr::Settings& saved, const std::string& displayName) = 0;
    virtual void Disarm() = 0;
};

class RestorePoint {
public:
    // From now on the guard is told; the display's name goes with what it puts back.
    void GuardWith(RestoreGuard& guard, std::string displayName);

    // A switch is about to change these settings: they join what a restore
    // puts back (a CRTC already held keeps its first setting).
    void Changed(const randr::Settings& changed);
    // What a restore puts back; nothing while no switch changed anything.
    const randr::Settings* Saved() const { return saved_ ? &*saved_ : nullptr; }
    // The restore has put it back: nothing is held, and the guard is disarmed.
    void Restored();

private:
    std::optional<randr::Settings> saved_;
    RestoreGuard* guard_ = nullptr;
    std::string displayName_;
};

}  // namespace crossword
