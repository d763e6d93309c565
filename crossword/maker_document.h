// The crossword maker's form: title, credit, keyword and ten rows as the
// teacher types them, the key-letter marks, the errors per field, the file
// text it writes and the undo history. Plain data, tested from text.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle.h"
#include "puzzle_file.h"

namespace crossword {

// A field of the maker's form.
struct MakerField {
    enum class Kind { Title, Credit, Keyword, Answer, Clue };
    Kind kind = Kind::Title;
    int row = 0;  // 1..RowCount for Answer and Clue, else 0
    bool operator==(const MakerField&) const = default;
};

// A mistake, with the reader's own Russian message (the reader's rule set,
// run on the file text the form writes, each error's line mapped to its field).
struct MakerError {
    MakerField field;
    std::string message;
    bool operator==(const MakerError&) const = default;
};

struct MakerRow {
    std::u32string answer;  // as typed, without brackets (may hold wrong characters while typed)
    std::u32string clue;
    int keyLetter = 0;  // 1-based position of the key letter in answer; 0: none marked
    bool empty() const { return answer.empty() && clue.empty(); }  // an empty row on the board
    bool operator==(const MakerRow&) const = default;
};

class MakerDocument {
public:
    MakerDocument();  // a new, empty crossword
    // A file as written by hand or saved; a file with mistakes is read as far as it can be.
    static MakerDocument FromFileText(std::string_view bytes);

    // Edits. Each is one step of the undo history; successive edits of the
    // same text field (typing) merge into one step until another field or
    // another kind of edit comes. Rows are 1..RowCount; others are ignored.
    void SetTitle(std::u32string_view title);
    void SetCredit(std::u32string_view credit);
    // Keyword first: marks in each row the first occurrence of its keyword letter.
    void SetKeyword(std::u32string_view keyword);
    // Keeps the key mark on its letter when it is still there, else finds the row's keyword letter.
    void SetAnswer(int row, std::u32string_view answer);
    void SetClue(int row, std::u32string_view clue);
    // Answers first, or moving the mark (position 1-based in the answer); the
    // keyword field then spells the marked letters when it has no letters of its own.
    void MarkKeyLetter(int row, int position);
    void ClearRow(int row);
    void MoveRow(int row, int delta);  // -1 up, +1 down, swapping with the neighbour
    void FixLetters(int row);          // ё → е, capitals → lowercase, in the answer
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();

    const std::u32string& Title() const;
    const std::u32string& Credit() const;
    const std::u32string& Keyword() const;  // the field as typed or as spelled by the marks
    const MakerRow& Row(int r) const;       // 1..RowCount
    // The keyword letter row r must hold (keyword first), or 0 when none.
    char32_t KeywordLetterFor(int r) const;

    // Every rule of the file format, per field, plus the maker's own; empty: playable.
    std::vector<MakerError> Errors() const;
    bool Playable() const;
    // The reader's format, UTF-8. A file read and not changed gives back its
    // bytes exactly; after edits comment lines and blank lines stay where they were.
    std::string FileText() const;
    // The crossword the pupil will see: the rows without mistakes.
    PuzzleFile Preview() const;
    // The field that line (1-based) of FileText() writes, if any.
    std::optional<MakerField> FieldOfLine(int line) const;

    bool Modified() const;  // since read, or since MarkSaved
    void MarkSaved();

private:
    struct Form {
        std::u32string title;
        std::u32string credit;
        std::u32string keyword;
        std::array<MakerRow, RowCount> rows;
        bool operator==(const Form&) const = default;
    };

    Form form_;
};

}  // namespace crossword
