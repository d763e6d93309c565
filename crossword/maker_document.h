// The crossword maker's document: the form the teacher fills in (title,
// credit line, keyword and ten rows with their key-letter marks), its
// mistakes with the reader's own messages, the file text it writes, the
// crossword the pupil will see, and the undo history over the whole form.
// Plain data, tested from text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "maker_check.h"
#include "maker_form.h"
#include "puzzle.h"
#include "puzzle_file.h"
#include "topic_fill.h"

namespace crossword {

struct MakerSource;

class MakerDocument {
public:
    MakerDocument();  // a new, empty crossword: a short comment header and «title:»
    // A file as written by hand or saved. A file with mistakes is read as far
    // as it can be: a row with wrong letters or brackets is in the form for
    // the teacher to correct; a line the form cannot hold is kept as written.
    static MakerDocument FromFileText(std::string_view bytes);

    // Edits. Each is one step of the undo history; successive edits of the
    // same text field (typing) merge into one step until another field or
    // another kind of edit comes. An edit that changes nothing is no step.
    // Rows are 1..RowCount; edits of other rows are ignored. Line breaks
    // typed into a text become spaces.
    void SetTitle(std::u32string_view title);
    void SetCredit(std::u32string_view credit);
    // Keyword first: letter i goes to the i-th row from the top, an empty row
    // passed over only when the letters left would not reach the answers
    // below it (see maker_keyword.h); each row is marked on the first
    // occurrence of its letter. Blanks at the keyword's ends do not count.
    void SetKeyword(std::u32string_view keyword);
    // The mark stays on its letter when the edit leaves that letter in place,
    // else goes to the first occurrence of the row's keyword letter (keyword
    // first) or of the letter it was on (answers first). «[», «]» and «|»
    // are dropped.
    void SetAnswer(int row, std::u32string_view answer);
    void SetClue(int row, std::u32string_view clue);
    // Puts the mark on the letter at position (1-based in the answer). With a
    // keyword typed, only onto the letter the keyword gives the row (another
    // occurrence of it); otherwise onto any letter, and the keyword field then
    // spells the marked letters from the top down (answers first).
    void MarkKeyLetter(int row, int position);
    void ClearRow(int row);
    // -1 up, +1 down, swapping with the neighbour; a larger delta moves the
    // row that many places, the rows between moving by one.
    void MoveRow(int row, int delta);
    // ё → е, capitals → lowercase, in the answer; row 0: in the keyword typed.
    void FixLetters(int row);
    // The topic's word list beside the form (UTF-8, any line ends), kept in
    // the file as «# topic:» comments; typing merges into one step, a list
    // put in whole (opened from a file) is a step of its own.
    // The list is kept within what a file carries (BoundedTopicText): false
    // when lines had to be dropped.
    enum class TopicsEdit { Typed, Replaced };
    bool SetTopics(std::string_view utf8, TopicsEdit how = TopicsEdit::Typed);
    // Fills the keyword's rows from the list (see topic_fill.h), one step.
    TopicFill FillFromTopics();
    // Types the keyword and fills its rows from the list (or from `words`,
    // some of its words), as one step.
    TopicFill SetKeywordAndFill(std::u32string_view keyword);
    TopicFill SetKeywordAndFill(std::u32string_view keyword, const std::vector<TopicWord>& words);
    // Every line the form does not show (errors of kind Line) becomes a
    // comment, so that nothing written is lost and the file can be played.
    void CommentOutStrayLines();
    // The file changed on disk: its text becomes the document, as one step
    // of the history (undone, the form comes back as it was), and is saved.
    void Reload(std::string_view bytes);
    // The next edit is a step of its own, even of the text last typed into:
    // before and after a text changed other than by typing (a word replaced
    // from a menu), so that one undo takes back that change alone.
    void EndTyping();
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();

    const std::u32string& Title() const;
    const std::u32string& Credit() const;
    const std::u32string& Keyword() const;  // the field as typed or as spelled by the marks
    bool KeywordTyped() const;              // keyword first: it gives the rows their letters
    const MakerRow& Row(int r) const;       // 1..RowCount; an empty row for any other
    std::string_view Topics() const;        // the word list, its lines joined by «\n»
    // The list's words as ParseTopicList reads them.
    std::vector<TopicWord> TopicWords() const;
    // The keyword letter row r must hold (keyword first), or 0 when none.
    char32_t KeywordLetterFor(int r) const;

    // Every rule of the file format, per field, plus the maker's own about
    // the keyword ("в ответе нет буквы «р» ключевого слова", which stands for
    // the reader's missing brackets of that answer); empty: playable. In the
    // form's order: title, credit, keyword, rows, lines the form does not show.
    std::vector<MakerError> Errors() const;
    bool Playable() const;
    // The reader's format, UTF-8. A file read and not changed gives back its
    // bytes exactly; after edits, comment lines, blank lines and the lines of
    // unchanged fields stay as they were and where they were, and only the
    // lines of changed fields are written anew («N. ли[н]за | описание»).
    // A keyword typed (keyword first) is kept in the comment «# keyword: …»,
    // so that a draft read again has it, and its rows their letters.
    std::string FileText() const;
    // The crossword the pupil will see: the rows without mistakes of their
    // own (rows with wrong letters, without a key letter or a clue are left
    // out; rows beyond the board's 150 cells too, from the bottom up; a board
    // too wide is shown as it is). It may have no row at all. Its title,
    // credit and row lines are FileText()'s lines.
    PuzzleFile Preview() const;
    // The file as the reader reads it (FileText() read).
    const PuzzleFile& File() const;
    // The field that a line of FileText() (1-based) writes to, for mapping the
    // errors of texts too long measured by the window's fonts back to
    // fields: a row's line gives its Clue, a line the form does not show gives
    // a Line field; nothing for a comment or blank line.
    std::optional<MakerField> FieldOfLine(int line) const;

    bool Modified() const;  // since read, or since MarkSaved
    void MarkSaved();

private:
    struct State {
        MakerForm form;
        std::shared_ptr<const MakerSource> source;
        bool operator==(const State&) const = default;
    };

    explicit MakerDocument(std::shared_ptr<const MakerSource> source);

    template <class Change>
    void Edit(std::optional<MakerField> typing, Change change);
    // Undo or redo: the state from the back of one history, the current one onto the other.
    void Step(std::vector<State>& from, std::vector<State>& to);

    // What the form's state gives: its file's lines and text, its errors, the
    // file read and the preview; worked out once for each state, on first need.
    struct Analysis;
    const Analysis& Analysed() const;

    State state_;
    State saved_;
    mutable std::shared_ptr<const Analysis> analysis_;
    mutable State analysedState_;
    std::vector<State> undo_;
    std::vector<State> redo_;
    std::optional<MakerField> typing_;  // the text field the last step typed into
};

}  // namespace crossword
