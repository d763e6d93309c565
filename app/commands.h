// The commands that open no window: --help, --version, --example, --check,
// --print, --report and a bad command line.
#pragma once

#include "command_line.h"

namespace crossword {

// Runs the command and returns the exit status.
int RunCommand(const CommandLine& command, char* argv[]);

}  // namespace crossword
