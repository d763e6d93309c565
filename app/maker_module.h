// `crossword --edit [FILE]`: the maker, from its module (edit_crossword.h),
// loaded for it alone, so that the game's process never maps the maker.
#pragma once

#include <string>

namespace crossword {

// Loads and runs the maker; the status the program ends with. One line on
// stderr and status 1 where the module is missing or cannot be loaded.
int RunMakerModule(const std::string& file, char* argv[]);

}  // namespace crossword
