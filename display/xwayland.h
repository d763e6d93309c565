// Whether an X display is Xwayland, whose RandR modes only pretend: the
// Wayland compositor owns the outputs, and no X client can switch them.
#pragma once

#include <X11/Xlib.h>

namespace crossword::randr {

// True when the display's outputs are Xwayland's (named XWAYLAND0, ...).
// Needs RandR 1.2 (randr::Available).
bool IsXwayland(Display* display);

}  // namespace crossword::randr
