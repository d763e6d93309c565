// What the desktop's window manager made of the window, read from the X
// server, and the requests the window sends it. Where X is not the platform
// there is nothing to read and nothing is sent.
#pragma once

#include <optional>

#include "full_screen_policy.h"

class QWindow;

namespace crossword {

// The mapped window as the window manager shows it: its states, its place
// on the monitors, what stands above it in the real stacking order and the
// active window; without a window manager, only what stands above it.
// None without X.
std::optional<WindowManagerView> ViewOf(const QWindow& window);

// Sends a request as EWMH (or, for the layer, the GNOME hints the window
// manager offers) describe it. AboveThenFullScreen goes through Qt's own
// states and is not sent here.
void Ask(const QWindow& window, WindowManagerRequest request);

// Gives the shown window the keyboard: asks the window manager to activate
// it, or without one gives it the focus itself (as no one else does). Qt's
// own activation without a window manager comes with the time of the last
// event Qt saw, which the server refuses once another program has taken the
// focus since.
void TakeKeyboard(QWindow& window);

}  // namespace crossword
