// The switch and the restore on the X server, through XCB's RandR requests
// on an Xlib connection; shared by the program and by its restore guardian
// (which has its own X connection and no Qt). No X error reaches Xlib's
// handler: each request's error is taken where it is made.
#pragma once

#include "randr_plan.h"

#include <X11/Xlib.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace crossword::randr {

// Whether the display offers RandR 1.2 or later, which the switch needs.
bool Available(Display* display);

// The server's RandR configuration now, in two round trips; nullopt when
// it cannot be read.
std::optional<Snapshot> Read(Display* display);

// The primary monitor as the server has it now (see PrimaryCrtc).
MonitorGeometry PrimaryMonitor(Display* display);

// Puts the primary monitor in an existing mode of that size (see
// PlanSwitch), from one read of the configuration; never adds a mode, and a
// display without one keeps its configuration. beforeChange, when given, is
// told what the switch is about to change (the settings it had), once the
// switch is sure to change something and before it does; the server is
// grabbed meanwhile, so that nothing else changes the display in between. A
// switch refused half-way is put back. Returns the primary monitor as the
// switch leaves it.
MonitorGeometry SwitchTo(Display* display, ScreenSize size,
                         const std::function<void(const Settings& changed)>& beforeChange = {});

// Puts the saved settings back into the server's present configuration
// (see PlanRestore), with the server grabbed; what could not be put back,
// empty when everything was.
std::vector<std::string> Restore(Display* display, const Settings& saved);

}  // namespace crossword::randr
