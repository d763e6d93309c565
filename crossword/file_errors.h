// The mistakes found in a crossword file, and the report that names them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

// One mistake in a file: its line (1-based; 0 for the file as a whole) and
// what is wrong, in Russian, UTF-8.
struct FileError {
    int Line = 0;
    std::string Message;

    bool operator==(const FileError&) const = default;
};

// How many errors a report names; the rest are only counted.
inline constexpr std::size_t MaxReportedErrors = 20;

// A file's errors in line order (those of one line in the order added). Only
// the first MaxReportedErrors are kept and the others counted, so a file
// with a mistake on every line costs no more memory than one with a few.
class FileErrors {
public:
    void Add(FileError error);

    const std::vector<FileError>& Kept() const { return kept_; }
    // All the errors added, kept or not.
    std::size_t Count() const { return kept_.size() + dropped_; }
    bool empty() const { return kept_.empty(); }

private:
    std::vector<FileError> kept_;
    std::size_t dropped_ = 0;
};

// What a file has that does not keep it from being played (a character the
// program's fonts cannot draw): kept and counted as errors are, in a list of
// its own, so that no warning can ever count as a mistake.
using FileWarnings = FileErrors;

// "FILE:LINE: message" lines, one per kept error, and then a line saying how
// many more there are. The file's name is shown as VisibleName shows it.
std::string FormatFileErrors(std::string_view fileName, const FileErrors& errors);

// The same for warnings: "FILE:LINE: предупреждение: message".
std::string FormatFileWarnings(std::string_view fileName, const FileWarnings& warnings);

}  // namespace crossword
