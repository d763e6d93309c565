#include "commands.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "atomic_file.h"
#include "class_report.h"
#include "class_table.h"
#include "credit.h"
#include "lesson_file.h"
#include "make_command.h"
#include "puzzle_file.h"
#include "results_folder.h"
#include "utf8.h"
#include "visible_text.h"
#include "web_page.h"
#include "worksheet_pdf.h"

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
    RunWithoutDisplay(argv, [&] { MeasureTexts(lesson); });
    std::fputs(lesson.FullReport().c_str(), stderr);
    if (!lesson.Errors.empty()) return lesson.ExitStatus();
    return Print(Summary(lesson));
}

// Names under which the PDF goes to standard output as a stream (appended
// to a log opened with >>, say), not written as a new file.
bool IsStandardOutput(const std::string& output) {
    return output == "-" || output == "/dev/stdout" || output == "/dev/fd/1" || output == "/proc/self/fd/1";
}

// Writes the PDF to standard output; why it could not, or nothing. A
// terminal would show it as garbage and is refused.
std::optional<std::string> StreamPdf(const QByteArray& pdf) {
    if (::isatty(STDOUT_FILENO))
        return "стандартный вывод — терминал, а PDF не текст: направьте его в файл (-o - > ЛИСТ.pdf)";
    return WriteAll(STDOUT_FILENO, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

int CannotWrite(const std::string& output, const std::string& why) {
    std::fprintf(stderr, "crossword: %s: %s\n", VisibleName(output).c_str(), why.c_str());
    return ExitUsage;
}

// The crossword file a command that writes its output reads, when it names
// one: false, with the exit status, when the file cannot be read or is the
// output itself (`what` is written instead, in another file).
bool ReadCommandsFile(const CommandLine& command, std::string_view what, std::optional<LessonFile>& lesson,
                      int& status) {
    if (command.File.empty()) return true;
    lesson = ReadLessonFile(command.File);
    if (!lesson->Readable()) {
        std::fputs(lesson->ReadFailureLine().c_str(), stderr);
        status = lesson->ExitStatus();
        return false;
    }
    std::error_code error;
    if (std::filesystem::equivalent(command.File, command.Output, error)) {
        status = CannotWrite(command.Output,
                             "это сам файл кроссворда: " + std::string(what) + " записывается в другой файл");
        return false;
    }
    return true;
}

// The folder as the report names it: its whole path.
std::string FolderName(const std::string& folder) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(folder, error);
    if (error) return folder;
    std::string name = absolute.lexically_normal().string();
    if (name.size() > 1 && name.ends_with('/')) name.pop_back();
    return name;
}

// The class's results from the folder, as CSV or as the PDF report, by the
// output's ending. Files that could not be read are in it, and said on
// stderr as FILE: message; they make no failure.
int WriteReport(const CommandLine& command, char* argv[]) {
    ClassTable table;
    ResultsFolder folder(command.File);
    const FolderReading reading = folder.Read(table);
    if (!reading.Readable) {
        std::fprintf(stderr, "crossword: %s: %s\n", VisibleName(command.File).c_str(),
                     reading.Problem.c_str());
        return ExitUsage;
    }
    // By class, in each by the pupil's name, then by the start.
    table.SortBy(ClassColumn::Class, SortOrder::Ascending);
    for (const ClassLine* line : table.Shown())
        if (!line->Record)
            std::fprintf(stderr, "%s/%s: %s: %s\n", VisibleName(command.File).c_str(),
                         VisibleName(line->FileName).c_str(), std::string(NotReadText).c_str(),
                         line->Problem.c_str());
    if (reading.Capped)
        std::fprintf(stderr, "crossword: %s: в папке больше %zu записей, в отчёте не все\n",
                     VisibleName(command.File).c_str(), MaxResultFiles);
    const std::string& output = command.Output;
    std::optional<std::string> failure;
    if (!command.ReportPdf) {
        failure = WriteFileAtomically(output, ClassTableCsv(table));
    } else {
        const ClassReportHeading heading =
            ReportHeadingFor(table, FolderName(command.File), std::time(nullptr));
        RunWithoutDisplay(argv, [&] {
            if (const auto problem = WriteClassReportPdf(QFile::decodeName(output.c_str()), table, heading))
                failure = problem->toStdString();
        });
    }
    if (failure) return CannotWrite(output, *failure);
    return ExitOk;
}

// The worksheet of the file's crossword, or of the built-in one, as a PDF.
int PrintWorksheet(const CommandLine& command, char* argv[]) {
    std::optional<LessonFile> lesson;
    if (int status = ExitOk; !ReadCommandsFile(command, "PDF", lesson, status)) return status;
    std::optional<QString> failure;
    RunWithoutDisplay(argv, [&] {
        if (lesson) MeasureTexts(*lesson);
        if (lesson && !lesson->Errors.empty()) return;
        // On paper as on the screen: a teacher's crossword names only its own credit.
        const std::u32string credit =
            lesson ? std::u32string(lesson->File.ShownCredit()) : DecodeUtf8(CreditLine).value_or(U"");
        const Puzzle& puzzle = lesson ? lesson->File.puzzle() : BuiltInPuzzle;
        if (!IsStandardOutput(command.Output)) {
            failure = WriteWorksheetPdf(QFile::decodeName(command.Output.c_str()), puzzle, credit);
        } else if (const auto pdf = WorksheetPdf(puzzle, credit); !pdf) {
            failure = QStringLiteral("не удалось нарисовать лист");
        } else if (const auto streamed = StreamPdf(*pdf)) {
            failure = QString::fromStdString(*streamed);
        }
    });
    if (lesson) std::fputs(lesson->FullReport().c_str(), stderr);
    if (lesson && !lesson->Errors.empty()) return lesson->ExitStatus();
    if (failure) return CannotWrite(command.Output, failure->toStdString());
    return ExitOk;
}

// The crossword of the file, or the built-in one, as one web page; checked
// as --check checks it, and written as --print writes its sheet.
int WriteWebPageOf(const CommandLine& command, char* argv[]) {
    if (!CanWriteWebPages()) {
        std::fprintf(stderr, "crossword: %s\n", std::string(NoWebPagesText).c_str());
        return ExitUsage;
    }
    std::optional<LessonFile> lesson;
    if (int status = ExitOk; !ReadCommandsFile(command, "страница", lesson, status)) return status;
    if (lesson) {
        RunWithoutDisplay(argv, [&] { MeasureTexts(*lesson); });
        std::fputs(lesson->FullReport().c_str(), stderr);
        if (!lesson->Errors.empty()) return lesson->ExitStatus();
    }
    const std::u32string credit =
        lesson ? std::u32string(lesson->File.ShownCredit()) : DecodeUtf8(CreditLine).value_or(U"");
    const Puzzle& puzzle = lesson ? lesson->File.puzzle() : BuiltInPuzzle;
    std::optional<std::string> failure;
    if (!IsStandardOutput(command.Output)) {
        failure = WriteWebPage(command.Output, puzzle, credit);
    } else if (::isatty(STDOUT_FILENO)) {
        failure = "стандартный вывод — терминал: направьте страницу в файл (-o - > СТРАНИЦА.html)";
    } else if (const auto page = WebPage(puzzle, credit)) {
        failure = WriteAll(STDOUT_FILENO, *page);
    } else {
        failure = std::string(NoWebPagesText);
    }
    if (failure) return CannotWrite(command.Output, *failure);
    return ExitOk;
}

}  // namespace

// The arguments are the program's own, none for Qt.
void RunWithoutDisplay(char* argv[], const std::function<void()>& work) {
    QtDefaultHandler = qInstallMessageHandler(QuietQt);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        int qtArgc = 1;
        QGuiApplication application(qtArgc, argv);
        work();
    }
    qInstallMessageHandler(QtDefaultHandler);
}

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
        case CommandLine::Action::Print:
            return PrintWorksheet(command, argv);
        case CommandLine::Action::Make:
            return MakeCrossword(command, argv);
        case CommandLine::Action::Html:
            return WriteWebPageOf(command, argv);
        case CommandLine::Action::Report:
            return WriteReport(command, argv);
        case CommandLine::Action::Usage:
            std::fprintf(stderr, "crossword: %s\nПодробнее: crossword --help\n", command.Error.c_str());
            return ExitUsage;
        case CommandLine::Action::Play:
        case CommandLine::Action::Edit:
            break;
    }
    return ExitUsage;
}

}  // namespace crossword
