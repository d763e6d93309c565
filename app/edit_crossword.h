// `crossword --edit [FILE]`: the entry of the maker's module, which the
// program loads for it alone (maker_module.h). The arguments are the
// program's; endAskedBefore says whether the program was asked to end
// (SIGTERM, SIGINT, SIGHUP) before the module took those signals over.
// Returns the status the program ends with.
#pragma once

extern "C" {
using EditCrosswordEntry = int(const char* file, char* argv[], bool (*endAskedBefore)());
EditCrosswordEntry crossword_edit;
}
