// A crossword file named on the command line: read, parsed and its clues
// measured, with every error found.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle_file.h"

namespace crossword {

struct LessonFile {
    std::string Name;  // as the user gave it, for the messages
    PuzzleFile File;
    std::vector<FileError> Errors;

    std::string ErrorReport() const { return FormatFileErrors(Name, Errors); }
};

// A crossword file is a page of text: anything larger is not one.
inline constexpr std::size_t MaxLessonFileBytes = 1 << 20;

// Reads and parses the file. When it cannot be read, says why on stderr
// and gives nothing (exit status 2).
std::optional<LessonFile> ReadLessonFile(const std::string& name);

// Adds the title, credit and clues too long for their lines; needs a Qt GUI
// application for the fonts.
void MeasureTexts(LessonFile& lesson);

// Before the display is touched: measures the texts and, if the file has
// errors, prints them on stderr and shows them in a message window until it
// is closed. Needs a QApplication. True when the crossword can be played.
bool CheckBeforePlay(LessonFile& lesson);

}  // namespace crossword
