// After the screen has grown back, a panel that hides itself while a window
// overlaps it (xfce4-panel's "intelligently") looks again only when the
// active window changes. With no window active, as once the crossword's
// window is gone, it would stay hidden, its place computed for the small
// screen. A tiny window, activated for a moment in the middle of the
// primary monitor, away from every panel, makes it look again.
#pragma once

#include <X11/Xlib.h>

namespace crossword {

// Does nothing where no window manager names an active window. Waits a
// bounded while for the window manager to activate the window.
void BlinkActiveWindow(Display* display);

}  // namespace crossword
