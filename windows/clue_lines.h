// The clue lines under the board: their font and width, and which clues of
// a crossword file do not fit on theirs.
#pragma once

#include <QFont>

#include <vector>

#include "design_fonts.h"
#include "puzzle_file.h"

namespace crossword {

inline QFont ClueLineFont() { return Arial(16); }
inline constexpr int ClueLineWidth = 881;

// One error for each row whose clue line, measured in the clue lines' font,
// is wider than the line: it would wrap and its second line be cut off.
std::vector<FileError> CluesTooLong(const PuzzleFile& file);

}  // namespace crossword
