// A crossword file as the maker keeps it: its lines as read, each tagged
// with the field of the form it holds, so that the text written after edits
// has every line the teacher did not change as it was, comments and blank
// lines where they were, and only the lines of changed fields rewritten.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maker_form.h"

namespace crossword {

struct MakerLine {
    // Text: blank or a comment. Stray: a line the reader cannot read, or
    // does not take into the crossword (a second «title:», a row out of
    // order), kept as written. The others hold a field of the form; a
    // Keyword line is the comment «# keyword: …» with the keyword typed
    // (keyword first), so that the file keeps it; a Topic line is the comment
    // «# topic: …» with a line of the topic's word list.
    enum class Kind { Text, Stray, Title, Credit, Keyword, Row, Topic };
    Kind kind = Kind::Text;
    int row = 0;          // Row: 1..RowCount
    std::string content;  // the bytes without the line end
    std::string end;      // "\n", "\r\n" or "" for a last line without one
};

struct MakerSource {
    std::string byteOrderMark;
    std::vector<MakerLine> lines;
    std::string newline = "\n";  // for lines the maker adds: as the file has them
    MakerForm read;              // what the field lines hold
};

// The lines of a file, read as the reader reads them but keeping what the
// reader would refuse within a row (wrong letters, brackets, a missing
// answer or clue) in the form, for the teacher to correct there.
MakerSource ReadMakerSource(std::string_view bytes);

// The text a new crossword starts from: a short header and the «title:» line.
std::string_view NewMakerFileText();

// A line of the file text the maker writes.
struct ComposedLine {
    MakerLine::Kind kind = MakerLine::Kind::Text;
    int row = 0;
    std::string content;
    std::string end;
};

// The file for the form: each field line as read while the field holds what
// it read, else in the canonical form («N. ли[н]за | описание»); a line
// added for a field that had none, where the order of fields puts it; no
// line for an empty row or credit. The word list's lines, once changed,
// stand where its first line stood, or at the end of the file.
std::vector<ComposedLine> ComposeFile(const MakerSource& source, const MakerForm& form);

std::string JoinLines(const std::string& byteOrderMark, const std::vector<ComposedLine>& lines);

// The field a line holds; a row line gives its Answer.
std::optional<MakerField> FieldOf(const ComposedLine& line);

}  // namespace crossword
