// One name for each X display, however $DISPLAY spells it: the lock and the
// socket that keep one crossword on a display are named after it.
#pragma once

#include <string>
#include <string_view>

namespace crossword {

// The display a $DISPLAY value reaches, without its screen number. Every
// spelling that Xlib connects through the local server N's Unix socket
// (":N", ":N.S", "unix:N", "unix:N.S", "unix/:N") gives ":N"; any other
// name (a TCP host such as "localhost:N") is its own display and keeps its
// text, less a trailing ".S".
std::string CanonicalXDisplay(std::string_view display);

}  // namespace crossword
