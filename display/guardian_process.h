// The restore guardian's whole life, in the child forked off at start-up.
#pragma once

namespace crossword::guardian {

// Waits on the socket to the program until it says "restored" or goes
// away; in the latter case, if armed, switches the display back. Never
// returns: ends the process.
[[noreturn]] void Run(int channel);

}  // namespace crossword::guardian
