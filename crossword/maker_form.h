// What the teacher types into the crossword maker's form: the fields, the
// rows with their key-letter marks, and the form as a whole, which is what
// one step of the maker's undo history restores.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "file_syntax.h"
#include "puzzle.h"

namespace crossword {

// A field of the maker's form.
struct MakerField {
    // Line: a line of the file that the form does not show (a line the reader
    // cannot read, kept as written); its number in the file is `line`.
    // Topics: the list of the topic's words beside the form.
    enum class Kind { Title, Credit, Keyword, Answer, Clue, Line, Topics };
    Kind kind = Kind::Title;
    int row = 0;   // 1..RowCount for Answer and Clue, else 0
    int line = 0;  // Line: 1-based line of MakerDocument::FileText(), else 0
    bool operator==(const MakerField&) const = default;
};

// A mistake, with the reader's own Russian message (the reader's rule set,
// run on the file text the form writes, each error's line mapped to its
// field) or one of the maker's own about the keyword.
struct MakerError {
    MakerField field;
    std::string message;
    // A row the keyword asks for that has no answer yet: guidance until the
    // teacher has been there, not a mistake of what was typed.
    bool pending = false;
    bool operator==(const MakerError&) const = default;
};

// What the maker notes beside a field that does not keep the crossword from
// being played (a character the program's fonts cannot draw).
using MakerWarning = MakerError;

struct MakerRow {
    // As typed, without brackets: «[», «]», «|» and line breaks never reach
    // it (the file marks the key letter itself, and «|» would end the answer).
    std::u32string answer;
    std::u32string clue;
    int keyLetter = 0;  // 1-based position of the key letter in answer; 0: none marked
    // Nothing typed but blanks: an empty row on the board.
    bool empty() const { return Trim(answer).empty() && Trim(clue).empty(); }
    bool operator==(const MakerRow&) const = default;
};

// The teacher's list of the topic's words (see topic_list.h), UTF-8, its
// lines joined by «\n». A list is some pages long and every step of the undo
// history holds the form, so the steps share one copy of it.
class TopicText {
public:
    TopicText() = default;
    explicit TopicText(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
    std::string_view view() const { return text_ ? std::string_view(*text_) : std::string_view(); }
    bool empty() const { return view().empty(); }
    bool operator==(const TopicText& other) const {
        return text_ == other.text_ || view() == other.view();
    }

private:
    std::shared_ptr<const std::string> text_;
};

struct MakerForm {
    std::u32string title;
    std::u32string credit;
    std::u32string keyword;
    // The keyword spells the marked letters (answers first) rather than
    // being typed and giving each row its letter (keyword first).
    bool spelled = true;
    std::array<MakerRow, RowCount> rows;
    TopicText topics;

    MakerRow& row(int r) { return rows[static_cast<std::size_t>(r - 1)]; }
    const MakerRow& row(int r) const { return rows[static_cast<std::size_t>(r - 1)]; }
    bool operator==(const MakerForm&) const = default;
};

}  // namespace crossword
