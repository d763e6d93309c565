// What the desktop's window manager made of the window's requested states.
#pragma once

#include <QWindow>

namespace crossword {

// Whether the window manager, which says it supports "above", reports the
// mapped window full screen but no longer "above". xfwm4 does so when it
// applies full screen first: an unfocused full-screen window then returns
// to the normal layer, below other windows and the panels. False where X
// is not the platform or no window manager says so.
bool AboveDroppedBesideFullScreen(const QWindow& window);

}  // namespace crossword
