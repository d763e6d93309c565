// The window's lines of text that a crossword file fills (the title, the
// credit line and the clue lines): their fonts and widths, and which texts
// of a file do not fit on theirs.
#pragma once

#include <QFont>

#include <vector>

#include "design_fonts.h"
#include "puzzle_file.h"

namespace crossword {

inline QFont TitleFont() { return TimesBoldItalic(37); }
inline constexpr int TitleWidth = 897;
inline QFont CreditFont() { return Arial(13); }
inline constexpr int CreditWidth = 308;  // the dark band the embossed caption reads on
inline QFont ClueLineFont() { return Arial(16); }
inline constexpr int ClueLineWidth = 881;

// A text wider than its line: its line in the file, which text, and about
// how many letters it must lose.
struct TextTooLong {
    int line;
    FileText text;
    std::size_t letters;
};
std::vector<TextTooLong> MeasureTexts(const PuzzleFile& file);

// One error for each text, measured in its line's font, wider than its line:
// a title or credit line would be cut off, a clue would wrap and its second
// line be cut off.
std::vector<FileError> TextsTooLong(const PuzzleFile& file);

}  // namespace crossword
