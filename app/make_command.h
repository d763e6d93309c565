// `crossword --make KEYWORD LIST -o FILE`: the crossword the maker's
// «Подобрать» makes of the topic's word list, written without a window.
#pragma once

#include "command_line.h"

namespace crossword {

// 0 when every row got a word and the file was written; 1 when a letter
// got none (each named, as --check names mistakes) or the crossword made
// would not play; 2 for a list that cannot be read or a file not written.
int MakeCrossword(const CommandLine& command, char* argv[]);

}  // namespace crossword
