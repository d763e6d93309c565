// The mistakes found in a crossword file, and the report that names them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

// What kind of mistake an error is. Code that tells errors apart (the
// maker, placing each beside its field) goes by the kind; the message is
// for people and may be worded anew.
enum class FileErrorKind {
    NotUtf8,              // the file is in another encoding
    UnknownLine,          // a line that is no setting, row or comment
    RepeatedSetting,      // a second «title:» or «credit:»
    EmptyTitle,           // «title:» with nothing after it
    NoTitle,              // no «title:» line in the file
    NoRows,               // no row line in the file
    NoBar,                // a row without «|» between answer and clue
    NoAnswer,             // nothing before «|»
    NoClue,               // nothing after «|»
    UnclosedBracket,      // «[» without «]»
    BadBrackets,          // «[]», or more than one letter in them
    StrayBracket,         // «]» without «[»
    NoKeyLetter,          // no letter in brackets
    SeveralKeyLetters,    // more than one letter in brackets
    UntypableLetter,      // a letter a pupil cannot type (ё, a capital, a Latin one…)
    RowNumberOutOfRange,  // a row number that is not 1..10
    RepeatedRow,          // a row number given twice
    RowOutOfOrder,        // a row number below one before it
    TooManyCells,         // more letters than the board has cells
    TooWide,              // the board wider than the playing area
    TextTooLong,          // a title, credit or clue too long for its line
    UnseenCharacter,      // (a warning) a character no font of the program draws
};

// One mistake in a file: its line (1-based; 0 for the file as a whole), its
// kind and what is wrong, in Russian, UTF-8.
struct FileError {
    int Line = 0;
    FileErrorKind Kind = FileErrorKind::UnknownLine;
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
