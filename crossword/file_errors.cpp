#include "file_errors.h"

#include <algorithm>

#include "russian_plural.h"
#include "visible_text.h"

namespace crossword {

void FileErrors::Add(FileError error) {
    // After every error of an earlier or the same line: the kept ones stay
    // the first of all in line order, whatever order the lines come in.
    const auto at = std::upper_bound(kept_.begin(), kept_.end(), error.Line,
                                     [](int line, const FileError& e) { return line < e.Line; });
    if (at == kept_.end() && kept_.size() == MaxReportedErrors) {
        ++dropped_;
        return;
    }
    kept_.insert(at, std::move(error));
    if (kept_.size() > MaxReportedErrors) {
        kept_.pop_back();
        ++dropped_;
    }
}

namespace {

struct ReportWords {
    std::string_view prefix;  // before each message
    const char* one;          // how RussianPlural names the ones not kept
    const char* few;
    const char* many;
};

std::string FormatReport(std::string_view fileName, const FileErrors& list, const ReportWords& words) {
    const std::string name = VisibleName(fileName);
    std::string out;
    for (const auto& e : list.Kept()) {
        out += name;
        if (e.Line > 0) out += ":" + std::to_string(e.Line);
        out += ": ";
        out += words.prefix;
        out += e.Message + "\n";
    }
    if (list.Count() > list.Kept().size())
        out += name + ": и ещё " +
               RussianPlural(list.Count() - list.Kept().size(), words.one, words.few, words.many) + "\n";
    return out;
}

}  // namespace

std::string FormatFileErrors(std::string_view fileName, const FileErrors& errors) {
    return FormatReport(fileName, errors, {"", "ошибка", "ошибки", "ошибок"});
}

std::string FormatFileWarnings(std::string_view fileName, const FileWarnings& warnings) {
    return FormatReport(fileName, warnings,
                        {"предупреждение: ", "предупреждение", "предупреждения", "предупреждений"});
}

}  // namespace crossword
