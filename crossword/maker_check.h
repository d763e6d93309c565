// The mistakes of the maker's form and the crossword the pupil sees of it,
// both from the file text the form writes, read by the crossword reader.
#pragma once

#include <vector>

#include "maker_file.h"
#include "maker_form.h"
#include "puzzle_file.h"

namespace crossword {

struct FormCheck {
    // Every mistake, field by field in the form's order: the reader's errors
    // of each field's own line, the errors of the whole file mapped to the
    // field they concern (a missing title to the title, a board too wide to
    // the row the reader names, a line the form does not show to that line),
    // and the maker's own about the keyword.
    std::vector<MakerError> errors;
    // The whole file as the reader reads it.
    PuzzleFile file;
    // The crossword of the file without the rows that have a mistake of
    // their own (wrong letters, no key letter, no clue, not the keyword's
    // letter); rows too many for the board's cells are left out from the
    // bottom up, while a board too wide is shown as it is. Its lines are
    // those of the file. It may have no row at all.
    PuzzleFile preview;
};

// The form's file read once as a whole (and each field's line on its own):
// its mistakes, the file and the preview.
FormCheck CheckForm(const MakerForm& form, const std::vector<ComposedLine>& lines);

// The field an error of the reader stands beside, by its kind alone: a
// missing title by the title, no rows by the first answer, no clue by the
// row's clue, anything else by the field whose line it is in (`lineField`,
// a row's answer for a row line).
MakerField FieldOfReaderError(FileErrorKind kind, const MakerField& lineField);

}  // namespace crossword
