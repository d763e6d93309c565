/*
 * Takes the XRandR switch when one opens for the application, else the display that cannot switch.
 */
#include "display_mode.h"

#include "fixed_display_mode.h"
#include "xrandr_display_mode.h"

namespace crossword {

std::unique_ptr<DisplayMode> OpenDisplayMode() {
    if (auto xrandr = XrandrDisplayMode::OpenForApplication()) return xrandr;
    return std::make_unique<FixedDisplayMode>();
}

}  // namespace crossword
