// A crossword file named on the command line: read, parsed and its clues
// measured, with every error found.
#pragma once

#include <QMessageBox>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "bounded_file.h"
#include "hand_over.h"
#include "puzzle_file.h"

namespace crossword {

struct LessonFile {
    std::string Name;        // as the user gave it, to open it; VisibleName shows it in messages
    std::string CannotRead;  // why the file could not be read; empty when it was
    PuzzleFile File;
    FileErrors Errors;
    FileWarnings Warnings;  // never keep the crossword from being played
    std::string Sha256;     // of the file's bytes, lowercase hex; empty when it could not be read

    bool Readable() const { return CannotRead.empty(); }
    std::string ErrorReport() const { return FormatFileErrors(Name, Errors); }
    // The errors, then the warnings: what stderr gets of the file.
    std::string FullReport() const { return ErrorReport() + FormatFileWarnings(Name, Warnings); }
    // The line that says why the file could not be read, as stderr gets it.
    std::string ReadFailureLine() const;
    // The exit status for the file: ExitOk, ExitBadFile or, for a file that
    // could not be read, ExitUsage.
    int ExitStatus() const;
};

inline constexpr std::size_t MaxLessonFileBytes = MaxCrosswordFileBytes;

// Reads and parses the file, as ReadCrosswordFileBytes reads it.
LessonFile ReadLessonFile(const std::string& name);

// Adds the errors of the title, credit and clues too long for their lines,
// and the warnings of the characters in them that the window's fonts cannot
// draw; needs a Qt GUI application for the fonts.
void MeasureTexts(LessonFile& lesson);

// Before the display is touched: measures the texts of a file that could be
// read and, if the file has errors, prints them on stderr. Its warnings are
// not printed: the maker, which plays its crossword this way, takes what a
// game says there for why it failed. Needs a Qt GUI application. True when
// the crossword can be played.
bool CheckForPlay(LessonFile& lesson);

// What the message window of a file that cannot be played says: its
// headline, a blank line, and why the file could not be read or its errors.
QString FileProblemsText(const LessonFile& lesson);

// The message window that says that, for exec(), which ends when the
// window is closed. Needs a QApplication.
std::unique_ptr<QMessageBox> FileProblemsWindow(const LessonFile& lesson);

// Shows that window until it is closed.
void ShowFileProblems(const LessonFile& lesson);

// What a second start asks of the crossword that runs: to come to the
// front; with a file it can play, to tell the pupil which crossword that
// was (its title); with one it cannot, to show what is wrong with it.
HandOverRequest HandOverRequestFor(const std::optional<LessonFile>& lesson, bool playable);

// CheckForPlay, then ShowFileProblems when the crossword cannot be played.
bool CheckBeforePlay(LessonFile& lesson);

}  // namespace crossword
