// The commands that open no window: --help, --version, --example, --check,
// --print, --report and a bad command line.
#pragma once

#include <functional>

#include "command_line.h"

namespace crossword {

// Runs work in a Qt GUI application without a window or a display, its
// notes about the session kept off the output: the window's fonts are
// measured and the sheet is painted offscreen.
void RunWithoutDisplay(char* argv[], const std::function<void()>& work);

// Runs the command and returns the exit status.
int RunCommand(const CommandLine& command, char* argv[]);

}  // namespace crossword
