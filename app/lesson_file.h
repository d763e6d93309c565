// A crossword file named on the command line: read, parsed and its clues
// measured, with every error found.
#pragma once

#include <QMessageBox>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "puzzle_file.h"

namespace crossword {

struct LessonFile {
    std::string Name;        // as the user gave it, to open it; VisibleName shows it in messages
    std::string CannotRead;  // why the file could not be read; empty when it was
    PuzzleFile File;
    FileErrors Errors;

    bool Readable() const { return CannotRead.empty(); }
    std::string ErrorReport() const { return FormatFileErrors(Name, Errors); }
    // The line that says why the file could not be read, as stderr gets it.
    std::string ReadFailureLine() const;
    // The exit status for the file: ExitOk, ExitBadFile or, for a file that
    // could not be read, ExitUsage.
    int ExitStatus() const;
};

// A crossword file is a page of text: anything larger is not one.
inline constexpr std::size_t MaxLessonFileBytes = 1 << 20;

// The bytes of the file, or nothing with why it cannot be read in `why`, in
// Russian. Only a regular file is read, and opening one never waits (a FIFO,
// a device): anything else cannot be read.
std::optional<std::string> ReadLessonFileBytes(const std::string& name, std::string& why);

// Reads and parses the file, as ReadLessonFileBytes reads it.
LessonFile ReadLessonFile(const std::string& name);

// Adds the title, credit and clues too long for their lines; needs a Qt GUI
// application for the fonts.
void MeasureTexts(LessonFile& lesson);

// Before the display is touched: measures the texts of a file that could be
// read and, if the file has errors, prints them on stderr. Needs a Qt GUI
// application. True when the crossword can be played.
bool CheckForPlay(LessonFile& lesson);

// What the message window of a file that cannot be played says: its
// headline, a blank line, and why the file could not be read or its errors.
QString FileProblemsText(const LessonFile& lesson);

// The message window that says that, for exec(), which ends when the
// window is closed. Needs a QApplication.
std::unique_ptr<QMessageBox> FileProblemsWindow(const LessonFile& lesson);

// Shows that window until it is closed.
void ShowFileProblems(const LessonFile& lesson);

// CheckForPlay, then ShowFileProblems when the crossword cannot be played.
bool CheckBeforePlay(LessonFile& lesson);

}  // namespace crossword
