#include "lesson_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "file_errors_window.h"
#include "text_fit.h"

namespace crossword {

namespace {

std::string ReadFailure(int error) {
    switch (error) {
        case ENOENT:
            return "нет такого файла";
        case EACCES:
            return "нет прав на чтение";
        case EISDIR:
            return "это каталог, а не файл";
        default:
            return std::strerror(error);
    }
}

void SayCannotRead(const std::string& name, const std::string& why) {
    std::fprintf(stderr, "crossword: %s: %s\n", name.c_str(), why.c_str());
}

}  // namespace

std::optional<LessonFile> ReadLessonFile(const std::string& name) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"), &std::fclose);
    if (!file) {
        SayCannotRead(name, ReadFailure(errno));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    // One byte past the limit is enough to know the file is too large.
    while (bytes.size() <= MaxLessonFileBytes) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.append(buffer, n);
        if (n < sizeof buffer) break;
    }
    if (std::ferror(file.get())) {
        SayCannotRead(name, ReadFailure(errno));
        return std::nullopt;
    }
    LessonFile lesson{name, {}, {}};
    if (bytes.size() > MaxLessonFileBytes) {
        lesson.Errors.push_back({0, "файл больше 1 МиБ: это не файл кроссворда"});
        return lesson;
    }
    auto parse = ParsePuzzleFile(bytes);
    lesson.File = std::move(parse.File);
    lesson.Errors = std::move(parse.Errors);
    return lesson;
}

void MeasureTexts(LessonFile& lesson) {
    auto tooLong = TextsTooLong(lesson.File);
    if (tooLong.empty()) return;
    lesson.Errors.insert(lesson.Errors.end(), tooLong.begin(), tooLong.end());
    std::stable_sort(lesson.Errors.begin(), lesson.Errors.end(),
                     [](const FileError& a, const FileError& b) { return a.Line < b.Line; });
}

bool CheckBeforePlay(LessonFile& lesson) {
    MeasureTexts(lesson);
    if (lesson.Errors.empty()) return true;
    const std::string report = lesson.ErrorReport();
    std::fputs(report.c_str(), stderr);
    ShowFileErrors(QString::fromStdString(lesson.Name), QString::fromStdString(report));
    return false;
}

}  // namespace crossword
