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

std::string FormatFileErrors(std::string_view fileName, const FileErrors& errors) {
    const std::string name = VisibleName(fileName);
    std::string out;
    for (const auto& e : errors.Kept()) {
        out += name;
        if (e.Line > 0) out += ":" + std::to_string(e.Line);
        out += ": " + e.Message + "\n";
    }
    if (errors.Count() > errors.Kept().size())
        out += name + ": и ещё " +
               RussianPlural(errors.Count() - errors.Kept().size(), "ошибка", "ошибки", "ошибок") + "\n";
    return out;
}

}  // namespace crossword
