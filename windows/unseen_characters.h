// The characters of a crossword's texts that the program's own fonts have
// no glyph for (an emoji, an Arabic letter). Qt draws such a character in
// another font of the system where one has it, and as an empty box where
// none does, so the teacher is warned of it; the crossword plays and prints
// all the same.
#pragma once

#include <QFont>

#include <string>
#include <string_view>
#include <vector>

#include "puzzle_file.h"

namespace crossword {

// «символ U+1F600 не виден в шрифтах программы».
std::string UnseenCharacterMessage(char32_t c);

// One warning for each character of the text, in the order they first come,
// that the font itself cannot draw, whatever other fonts Qt would take it
// from. Spaces and the characters that show nothing of their own
// (IsInvisible: controls, joiners, selectors) need no glyph and get none,
// but private-use ones do: they show as boxes. Needs a Qt GUI application.
std::vector<std::string> UnseenCharacterWarnings(const QFont& font, std::u32string_view text);

// The warnings of a file's title, credit line and clues, each measured in
// the font of its line in the window (the sheet sets them in the same
// faces) and given that line of the file.
std::vector<FileError> UnseenCharacters(const PuzzleFile& file);

}  // namespace crossword
