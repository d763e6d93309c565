/*
 * Holds what a restore would put back and passes it to the guard, whichever comes first, the guard
 * or a switch.
 */
#include "restore_point.h"

namespace crossword {

void RestorePoint::GuardWith(RestoreGuard& guard, std::string displayName) {
    guard_ = &guard;
    displayName_ = std::move(displayName);
    if (saved_) guard_->Arm(*saved_, displayName_);
}

void RestorePoint::Changed(const randr::Settings& changed) {
    if (saved_) {
        randr::Merge(*saved_, changed);
    } else {
        saved_ = changed;
    }
    if (guard_) guard_->Arm(*saved_, displayName_);
}

void RestorePoint::Restored() {
    // A restore with no switch before it must not disarm the guard, which may refuse to be armed
    // again.
    if (!saved_) return;
    saved_.reset();
    if (guard_) guard_->Disarm();
}

}  // namespace crossword
