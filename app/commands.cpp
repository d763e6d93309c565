#include "commands.h"

#include <QGuiApplication>

#include <cstdio>
#include <string>

#include "lesson_file.h"
#include "puzzle_file.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

// Writes the text to stdout; a failed write (a full disk, a closed pipe) is a
// failure, not success, and no fault of a crossword file.
int Print(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fputs("crossword: не удалось вывести результат\n", stderr);
        return ExitUsage;
    }
    return ExitOk;
}

std::string Summary(const LessonFile& lesson) {
    const Puzzle& p = lesson.File.puzzle();
    int rows = 0;
    std::size_t cells = 0;
    for (int r = 1; r <= RowCount; ++r) {
        rows += p.used(r) ? 1 : 0;
        cells += p.row(r).Answer.size();
    }
    return VisibleName(lesson.Name) + ": ключевое слово «" + EncodeUtf8(Keyword(p)) +
           "», строк: " + std::to_string(rows) + ", клеток: " + std::to_string(cells) + "\n";
}

// The output reads like a compiler's: Qt's notes about the session (a
// console without XDG_RUNTIME_DIR, say) are no part of it. Its critical
// messages still go through.
QtMessageHandler QtDefaultHandler = nullptr;

void QuietQt(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && QtDefaultHandler)
        QtDefaultHandler(type, context, message);
}

int Check(const std::string& name, char* argv[]) {
    auto lesson = ReadLessonFile(name);
    if (!lesson.Readable()) {
        std::fputs(lesson.ReadFailureLine().c_str(), stderr);
        return lesson.ExitStatus();
    }
    {
        // The window's fonts are measured without a window or a display;
        // the arguments are the program's own, none for Qt.
        QtDefaultHandler = qInstallMessageHandler(QuietQt);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int qtArgc = 1;
        QGuiApplication fonts(qtArgc, argv);
        MeasureTexts(lesson);
    }
    qInstallMessageHandler(QtDefaultHandler);
    if (!lesson.Errors.empty()) {
        std::fputs(lesson.ErrorReport().c_str(), stderr);
        return lesson.ExitStatus();
    }
    return Print(Summary(lesson));
}

}  // namespace

int RunCommand(const CommandLine& command, char* argv[]) {
    switch (command.Do) {
        case CommandLine::Action::Help:
            return Print(HelpText());
        case CommandLine::Action::Version:
            return Print(VersionText());
        case CommandLine::Action::Example:
            return Print(WritePuzzleFile(BuiltInPuzzle));
        case CommandLine::Action::Check:
            return Check(command.File, argv);
        case CommandLine::Action::Usage:
            std::fprintf(stderr, "crossword: %s\nПодробнее: crossword --help\n", command.Error.c_str());
            return ExitUsage;
        case CommandLine::Action::Play:
            break;
    }
    return ExitUsage;
}

}  // namespace crossword
