#include "lesson_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "command_line.h"
#include "file_errors_window.h"
#include "text_fit.h"
#include "visible_text.h"

namespace crossword {

namespace {

std::string OpenFailure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "нет такого файла";
        case EACCES:
        case EPERM:
            return "нет прав на чтение";
        case EISDIR:
            return "это каталог, а не файл";
        case ELOOP:
            return "символическая ссылка ведёт по кругу";
        case ENAMETOOLONG:
            return "слишком длинное имя файла";
        default:
            return std::strerror(error);
    }
}

// What a file that is not a regular one is instead.
std::string NotARegularFile(mode_t mode) {
    if (S_ISDIR(mode)) return "это каталог, а не файл";
    if (S_ISFIFO(mode)) return "это канал (FIFO), а не файл";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "это устройство, а не файл";
    if (S_ISSOCK(mode)) return "это сокет, а не файл";
    return "это не обычный файл";
}

std::string TooLarge() {
    return "файл больше " + std::to_string(MaxLessonFileBytes >> 20) + " МБ: это не файл кроссворда";
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// The file's bytes, or why they cannot be had in `why`.
std::string ReadRegularFile(const std::string& name, std::string& why) {
    // Non-blocking, so that a FIFO with no writer does not hold the open;
    // what the name is, is asked of the file opened, not of the name again.
    const FileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        why = OpenFailure(errno);
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        why = NotARegularFile(status.st_mode);
        return {};
    }
    if (static_cast<std::size_t>(status.st_size) > MaxLessonFileBytes) {
        why = TooLarge();
        return {};
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
    char buffer[16384];
    // One byte past the limit is enough to know the file has grown too large.
    while (bytes.size() <= MaxLessonFileBytes) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = OpenFailure(errno);
            return {};
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (bytes.size() > MaxLessonFileBytes) why = TooLarge();
    return bytes;
}

}  // namespace

std::string LessonFile::ReadFailureLine() const {
    return "crossword: " + VisibleName(Name) + ": " + CannotRead + "\n";
}

int LessonFile::ExitStatus() const {
    if (!Readable()) return ExitUsage;
    return Errors.empty() ? ExitOk : ExitBadFile;
}

std::optional<std::string> ReadLessonFileBytes(const std::string& name, std::string& why) {
    why.clear();
    std::string bytes = ReadRegularFile(name, why);
    if (!why.empty()) return std::nullopt;
    return bytes;
}

LessonFile ReadLessonFile(const std::string& name) {
    LessonFile lesson{name, {}, {}, {}};
    const std::string bytes = ReadRegularFile(name, lesson.CannotRead);
    if (!lesson.Readable()) return lesson;
    auto parse = ParsePuzzleFile(bytes);
    lesson.File = std::move(parse.File);
    lesson.Errors = std::move(parse.Errors);
    return lesson;
}

void MeasureTexts(LessonFile& lesson) {
    for (auto& e : TextsTooLong(lesson.File)) lesson.Errors.Add(std::move(e));
}

bool CheckForPlay(LessonFile& lesson) {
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

}  // namespace crossword
