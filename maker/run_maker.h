// The crossword maker as the program runs it: `crossword --edit [FILE]`.
#pragma once

#include <QString>

namespace crossword {

// Opens the maker's window, with the file if one is named (a file that does
// not exist yet is where the new crossword will be saved), and runs the
// application until the window closes. Needs a QApplication; returns the exit status.
int RunMaker(const QString& file);

}  // namespace crossword
