// A crossword read from a teacher's text file, and the built-in one written
// out in that form.
//
// The file, in UTF-8 (a byte-order mark and CRLF line ends are accepted):
//   # a comment; blank lines are ignored too
//   title: Кроссворд «Физика»
//   credit: Учитель физики
//   1. [э]лектрон | Частица с отрицательным зарядом.
// A row line is "N. ANSWER | CLUE" for row slot N; the bracketed letter of
// each answer stands in the key column.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_errors.h"
#include "puzzle.h"

namespace crossword {

// A crossword that owns its text; puzzle() views into it, so a copy makes views of its own.
class PuzzleFile {
public:
    PuzzleFile() { Bind(); }
    PuzzleFile(const PuzzleFile& other) : text_(other.text_), puzzle_(other.puzzle_) { Bind(); }
    PuzzleFile& operator=(const PuzzleFile& other);

    const Puzzle& puzzle() const { return puzzle_; }
    // The credit line the file names instead of the program's own, if any.
    const std::optional<std::u32string>& Credit() const { return text_.Credit; }
    // What the line under the title shows for this file: its credit, or
    // nothing (never the program's own author).
    std::u32string_view ShownCredit() const { return text_.Credit ? *text_.Credit : std::u32string_view(); }
    int TitleLine() const { return text_.TitleLine; }
    // 0 when the file names no credit line.
    int CreditLine() const { return text_.CreditLine; }
    // The line of row r in the file; 0 when the file has no such row.
    int RowLine(int r) const { return text_.RowLines[static_cast<std::size_t>(r - 1)]; }

private:
    friend class PuzzleFileReader;

    struct Text {
        std::u32string Title;
        std::optional<std::u32string> Credit;
        std::array<std::u32string, RowCount> Answers;
        std::array<std::u32string, RowCount> Clues;
        std::array<int, RowCount> RowLines{};
        int TitleLine = 0;
        int CreditLine = 0;
    };

    void Bind();

    Text text_;
    Puzzle puzzle_;
};

struct PuzzleFileParse {
    PuzzleFile File;    // as much of the crossword as could be read
    FileErrors Errors;  // the file is playable only without any
};

PuzzleFileParse ParsePuzzleFile(std::string_view bytes);

// The keyword: the key cells' letters from the top row down.
std::u32string Keyword(const Puzzle& puzzle);

// The puzzle as a file that reads back to the same title, rows, offsets and
// key column when some used row has offset 0, as the built-in one has.
std::string WritePuzzleFile(const Puzzle& puzzle);

// Which of a file's texts is too long for its place in the window.
enum class FileText { Title, Credit, Clue };

// The error for a text that needs about `letters` letters fewer to fit.
std::string TextTooLongMessage(FileText text, std::size_t letters);

}  // namespace crossword
