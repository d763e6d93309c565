// The display mode main hands to the window: the switch itself, with the
// restore guardian told about it behind the window's back.
#include "fixed_display_mode.h"
#include "restore_guardian.h"
#include "xrandr_display_mode.h"

namespace crossword {

std::unique_ptr<DisplayMode> OpenGuardedDisplayMode(RestoreGuardian& guardian) {
    auto xrandr = XrandrDisplayMode::OpenForApplication();
    if (!xrandr) return std::make_unique<FixedDisplayMode>();
    // Armed within the switch, once it is sure to change the display and
    // before it does: deciding that takes the same work as switching.
    xrandr->WatchRestorePoint([&guardian, name = xrandr->DisplayName()](const randr::Settings* saved) {
        if (saved) {
            guardian.Arm(*saved, name);
        } else {
            guardian.Disarm();
        }
    });
    return xrandr;
}

}  // namespace crossword
