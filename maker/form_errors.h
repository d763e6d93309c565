// Every mistake of the maker's form: the model's own, by the file reader's
// rules, and the texts too long for their lines in the game window's fonts;
// and its warnings, the characters those fonts cannot draw.
#pragma once

#include <array>
#include <vector>

#include "maker_document.h"

namespace crossword {

// Needs a QGuiApplication for the fonts. Texts too long come after the
// model's errors, each on the field whose line it measured.
std::vector<MakerError> FormErrors(const MakerDocument& document);

// One for each character of the title, the credit and each clue, as typed,
// that the font of its line cannot draw. Needs a QGuiApplication.
std::vector<MakerWarning> FormWarnings(const MakerDocument& document);

// The rows (index r - 1) that have a mistake in their answer or clue.
std::array<bool, RowCount> RowsWithErrors(const std::vector<MakerError>& errors);

}  // namespace crossword
