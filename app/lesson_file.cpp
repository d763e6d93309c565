/*
 * Loads a crossword file, gathers what is wrong with it, and words that for stderr, a message
 * window or the crossword already running. ReadLessonFile comes first and CheckForPlay adds the
 * measured errors; the reports only read the result, so they are complete only after both. An
 * empty CannotRead marks a file that was read, and the functions here test that before they trust
 * the error list.
 */
#include "lesson_file.h"

#include <cstdio>

#include "bounded_file.h"
#include "command_line.h"
#include "file_errors_window.h"
#include "lab_results.h"
#include "qt_text.h"
#include "text_fit.h"
#include "unseen_characters.h"
#include "visible_text.h"

namespace crossword {

std::string LessonFile::ReadFailureLine() const {
    return "crossword: " + VisibleName(Name) + ": " + CannotRead + "\n";
}

// Readability comes first: a file that was not read has an empty error list and would otherwise
// pass as ExitOk.
int LessonFile::ExitStatus() const {
    if (!Readable()) return ExitUsage;
    return Errors.empty() ? ExitOk : ExitBadFile;
}

LessonFile ReadLessonFile(const std::string& name) {
    LessonFile lesson{name, {}, {}, {}, {}, {}};
    const auto bytes = ReadCrosswordFileBytes(name, lesson.CannotRead);
    // Only the name and CannotRead are filled in then; the hash and the error list stay empty.
    if (!bytes) return lesson;
    lesson.Sha256 = Sha256Hex(*bytes);
    auto parse = ParsePuzzleFile(*bytes);
    lesson.File = std::move(parse.File);
    lesson.Errors = std::move(parse.Errors);
    return lesson;
}

// Adds to what parsing found, and measures afresh at each call, so call it once for a lesson.
void MeasureTexts(LessonFile& lesson) {
    for (auto& e : TextsTooLong(lesson.File)) lesson.Errors.Add(std::move(e));
    for (auto& w : UnseenCharacters(lesson.File)) lesson.Warnings.Add(std::move(w));
}

bool CheckForPlay(LessonFile& lesson) {
    // Nothing is printed for an unreadable file; the caller reports that with ReadFailureLine.
    if (!lesson.Readable()) return false;
    MeasureTexts(lesson);
    if (lesson.Errors.empty()) return true;
    std::fputs(lesson.ErrorReport().c_str(), stderr);
    return false;
}

namespace {

// Why the file cannot be played, as the message window reports it.
QString ProblemsReport(const LessonFile& lesson) {
    if (!lesson.Readable())
        return QString::fromStdString(VisibleName(lesson.Name) + ": " + lesson.CannotRead);
    return QString::fromStdString(lesson.ErrorReport());
}

FileFault FaultOf(const LessonFile& lesson) {
    return lesson.Readable() ? FileFault::Mistakes : FileFault::Unreadable;
}

}  // namespace

QString FileProblemsText(const LessonFile& lesson) {
    const QString name = QString::fromStdString(VisibleName(lesson.Name));
    return FileErrorsHeadline(name, FaultOf(lesson)) + QStringLiteral("\n\n") + ProblemsReport(lesson);
}

// The window is returned unshown, so that a caller can connect its close to a shutdown signal
// before exec().
std::unique_ptr<QMessageBox> FileProblemsWindow(const LessonFile& lesson) {
    return MakeFileErrorsWindow(QString::fromStdString(VisibleName(lesson.Name)), ProblemsReport(lesson),
                                FaultOf(lesson));
}

void ShowFileProblems(const LessonFile& lesson) { FileProblemsWindow(lesson)->exec(); }

bool CheckBeforePlay(LessonFile& lesson) {
    if (CheckForPlay(lesson)) return true;
    ShowFileProblems(lesson);
    return false;
}

// At most one field is set: none without a file, Mistakes for an unplayable one, otherwise Title.
// Pass CheckForPlay's result as playable, so that texts too long for their lines count too.
HandOverRequest HandOverRequestFor(const std::optional<LessonFile>& lesson, bool playable) {
    if (!lesson) return {};
    if (!playable) return {std::nullopt, FileProblemsText(*lesson).toStdString()};
    return {ToQString(lesson->File.puzzle().Title).toStdString(), std::nullopt};
}

}  // namespace crossword
