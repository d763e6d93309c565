// The resolution switch in plain Xlib and XRandR, shared by the program and
// by its restore guardian (which has its own X connection and no Qt).
#pragma once

#include "display_mode.h"

#include <X11/Xlib.h>

#include <functional>

namespace crossword::randr {

// Whether the display offers RandR 1.2 or later, which the switch needs.
bool Available(Display* display);

// The root window's size as the server has it now.
ScreenSize RootSize(Display* display);

// The primary monitor as the server has it now: the CRTC of the primary
// output, else of the output at (0, 0), else of the first lit one; the
// whole root window when no output is lit.
MonitorGeometry PrimaryMonitor(Display* display);

// Puts the primary output (or else the first lit one) in an existing mode of
// exactly that size, keeping its rotation, position and refresh rate as far
// as it can and leaving the other outputs alone, then fits the screen to the
// outputs. Never adds a mode; a display without one keeps its size. The
// screen's size in millimetres keeps the dots per inch the connection saw
// when it opened, unless given (for the screen at exactly that size).
// beforeChange, when given, is told the screen's size once the switch is
// sure to change something, before it does; the server is grabbed, so that
// nothing else changes the display in between.
void SwitchTo(Display* display, ScreenSize size, ScreenSize millimetres = {},
              const std::function<void(ScreenSize current)>& beforeChange = {});

// The screen's size in millimetres at that size in pixels, for the dots per
// inch the connection saw when it opened.
ScreenSize MillimetresKeepingDotsPerInch(Display* display, ScreenSize size);

}  // namespace crossword::randr
