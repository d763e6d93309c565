/*
 * Keeps the form and the source it was read from together as one state, which the setters change
 * through Edit. Edit copies the state, runs the setter's lambda on the copy, settles the marks and
 * puts the copy in place only when it differs, with the old state going to the undo history.
 * Errors, file text and preview come from Analysed(), which works them out again once the state
 * has changed. States compare their source by pointer, so a change to the source needs a new
 * object.
 */
#include "maker_document.h"

#include <algorithm>
#include <cstddef>

#include "maker_check.h"
#include "maker_file.h"
#include "maker_keyword.h"
#include "utf8.h"

namespace crossword {

namespace {

// Steps of the undo history kept; typing merges, so this is a long lesson's work.
constexpr std::size_t MaxUndoSteps = 1000;

// Guards the row - 1 indexing below: row 0 or RowCount + 1 would reach past the ends.
bool IsRow(int r) { return r >= 1 && r <= RowCount; }

// A code point that UTF-8 cannot carry (a lone surrogate, say) would make the whole file unreadable.
char32_t Encodable(char32_t c) { return (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF ? U'\uFFFD' : c; }

// A text of one line of the file.
std::u32string LineText(std::u32string_view typed) {
    std::u32string text;
    // One character in gives one character out, so a pasted «\r\n» becomes two spaces.
    for (char32_t c : typed) text += c == U'\n' || c == U'\r' ? U' ' : Encodable(c);
    return text;
}

// An answer: the characters of the file's own syntax have no place in it.
std::u32string AnswerText(std::u32string_view typed) {
    std::u32string text;
    // Dropped rather than turned into spaces: a «|» would end the answer when the file is read
    // back, and a bracket would count as a key-letter mark. «ли[н]|за» becomes «линза».
    for (char32_t c : typed)
        if (c != U'[' && c != U']' && c != U'|' && c != U'\n' && c != U'\r') text += Encodable(c);
    return text;
}

}  // namespace

MakerDocument::MakerDocument()
    : MakerDocument(std::make_shared<const MakerSource>(ReadMakerSource(NewMakerFileText()))) {}

MakerDocument::MakerDocument(std::shared_ptr<const MakerSource> source) : state_{source->read, source} {
    // Taken before the marks settle, so if settling changes the form, Modified() is true right
    // after opening.
    saved_ = state_;
    // A keyword kept in a comment gives its letters to rows whose marks may stand elsewhere.
    SettleMarks(state_.form);
}

MakerDocument MakerDocument::FromFileText(std::string_view bytes) {
    return MakerDocument(std::make_shared<const MakerSource>(ReadMakerSource(bytes)));
}

// `typing` names the text field typed into and is empty for an edit that must stand alone.
// `change` is called exactly once, so a lambda may move its captures into the state.
template <class Change>
void MakerDocument::Edit(std::optional<MakerField> typing, Change change) {
    State next = state_;
    change(next);
    SettleMarks(next.form);
    // An edit without effect leaves the redo history and the running merge as they were.
    if (next == state_) return;
    // A merge pushes nothing, because undo_.back() already holds the state before the first
    // keystroke. Typing «к», «ко», «кот» into the title leaves one entry, and one undo takes back
    // all three.
    const bool merge = typing && typing_ == typing && !undo_.empty();
    if (!merge) {
        undo_.push_back(std::move(state_));
        if (undo_.size() > MaxUndoSteps) undo_.erase(undo_.begin());
    }
    state_ = std::move(next);
    redo_.clear();
    typing_ = typing;
    if (merge && state_ == undo_.back()) {
        // Typed and deleted again: the step changed nothing.
        undo_.pop_back();
        // Otherwise the next keystroke would merge into the older step now at the back of undo_,
        // and the state before it could not be restored.
        typing_.reset();
    }
}

void MakerDocument::SetTitle(std::u32string_view title) {
    Edit(MakerField{MakerField::Kind::Title}, [&](State& s) { s.form.title = LineText(title); });
}

void MakerDocument::SetCredit(std::u32string_view credit) {
    Edit(MakerField{MakerField::Kind::Credit}, [&](State& s) { s.form.credit = LineText(credit); });
}

void MakerDocument::SetKeyword(std::u32string_view keyword) {
    Edit(MakerField{MakerField::Kind::Keyword}, [&](State& s) {
        s.form.keyword = LineText(keyword);
        // Marks the keyword as typed, which also lets FixLetters change it.
        s.form.spelled = false;
    });
}

void MakerDocument::SetAnswer(int row, std::u32string_view answer) {
    if (!IsRow(row)) return;
    Edit(MakerField{MakerField::Kind::Answer, row}, [&](State& s) {
        MakerRow& r = s.form.row(row);
        std::u32string text = AnswerText(answer);
        // The old answer and mark are needed here and in the fallback, so the row is overwritten
        // only afterwards. A result of 0 means no mark. With «линза» marked at 3, the fallback
        // looks for «н», the character at index 2, in the new text.
        int mark = TrackMark(r.answer, text, r.keyLetter);
        if (mark == 0 && r.keyLetter > 0)
            mark = FindLetter(text, r.answer[static_cast<std::size_t>(r.keyLetter - 1)]);
        r.answer = std::move(text);
        r.keyLetter = mark;
    });
}

void MakerDocument::SetClue(int row, std::u32string_view clue) {
    if (!IsRow(row)) return;
    Edit(MakerField{MakerField::Kind::Clue, row}, [&](State& s) { s.form.row(row).clue = LineText(clue); });
}

void MakerDocument::MarkKeyLetter(int row, int position) {
    if (!IsRow(row)) return;
    const MakerForm& form = state_.form;
    const std::u32string& answer = form.row(row).answer;
    if (position < 1 || static_cast<std::size_t>(position) > answer.size()) return;
    const bool typed = !KeywordLetters(form).empty();
    const char32_t letter = AlignKeyword(form)[static_cast<std::size_t>(row - 1)];
    // A letter of 0 means the keyword gives this row nothing, and any position is accepted. Both
    // sides are folded before they are compared.
    if (typed && letter != 0 &&
        FoldLetter(answer[static_cast<std::size_t>(position - 1)]) != FoldLetter(letter))
        return;
    Edit(std::nullopt, [&](State& s) {
        s.form.row(row).keyLetter = position;
        if (!typed) s.form.spelled = true;
    });
}

bool MakerDocument::SetTopics(std::string_view utf8, TopicsEdit how) {
    std::string text;
    text.reserve(utf8.size());
    // «\r\n» and a lone «\r» each become one «\n», so the same list with other line ends compares
    // equal.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r') {
            text += '\n';
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        } else {
            text += utf8[i];
        }
    }
    // Only what UTF-8 carries: the file keeps the list in its comments.
    if (!DecodeUtf8(text)) text = EncodeUtf8(DecodeUtf8Lossy(text));
    bool cut = false;
    text = BoundedTopicText(text, &cut);
    const auto typing = how == TopicsEdit::Typed ? std::optional(MakerField{MakerField::Kind::Topics}) : std::nullopt;
    Edit(typing, [&](State& s) { s.form.topics = TopicText(std::move(text)); });
    return !cut;
}

TopicFill MakerDocument::FillFromTopics() {
    TopicFill result;
    const auto words = TopicWords();
    Edit(std::nullopt, [&](State& s) { result = crossword::FillFromTopics(s.form, words); });
    return result;
}

TopicFill MakerDocument::SetKeywordAndFill(std::u32string_view keyword) {
    return SetKeywordAndFill(keyword, TopicWords());
}

TopicFill MakerDocument::SetKeywordAndFill(std::u32string_view keyword, const std::vector<TopicWord>& words) {
    TopicFill result;
    Edit(std::nullopt, [&](State& s) {
        s.form.keyword = LineText(keyword);
        s.form.spelled = false;
        // The fill must see the rows as the new keyword leaves them, so the marks settle here
        // already; Edit settles them again after the fill.
        SettleMarks(s.form);
        result = crossword::FillFromTopics(s.form, words);
    });
    return result;
}

std::string_view MakerDocument::Topics() const { return state_.form.topics.view(); }

std::vector<TopicWord> MakerDocument::TopicWords() const { return ParseTopicList(Topics()); }

// Form and source are replaced together. The new source is another object, so a step is recorded
// even when the text is the same. saved_ is set after the edit, so undoing the reload leaves the
// document modified.
void MakerDocument::Reload(std::string_view bytes) {
    const MakerDocument read = FromFileText(bytes);
    Edit(std::nullopt, [&](State& s) { s = read.state_; });
    saved_ = state_;
}

void MakerDocument::EndTyping() { typing_.reset(); }

void MakerDocument::ClearRow(int row) {
    if (!IsRow(row)) return;
    Edit(std::nullopt, [&](State& s) { s.form.row(row) = MakerRow{}; });
}

void MakerDocument::MoveRow(int row, int delta) {
    const int to = row + delta;
    if (!IsRow(row) || !IsRow(to) || delta == 0) return;
    Edit(std::nullopt, [&](State& s) {
        auto& rows = s.form.rows;
        // Rotating moves whole rows, mark and clue included. Row 2 with delta 2 turns rows 2, 3, 4
        // into 3, 4, 2; row 4 with delta -2 turns them into 4, 2, 3.
        const auto from = rows.begin() + (row - 1), target = rows.begin() + (to - 1);
        if (delta < 0)
            std::rotate(target, from, from + 1);
        else
            std::rotate(from, from + 1, target + 1);
    });
}

void MakerDocument::FixLetters(int row) {
    if (row != 0 && !IsRow(row)) return;
    Edit(std::nullopt, [&](State& s) {
        std::u32string& text = row == 0 ? s.form.keyword : s.form.row(row).answer;
        if (row == 0 && s.form.spelled) return;  // it spells the answers: fix those
        // Each character is replaced by exactly one, so the positions of the key letters still
        // hold.
        for (char32_t& c : text) c = FoldLetter(c);
    });
}

void MakerDocument::CommentOutStrayLines() {
    Edit(std::nullopt, [&](State& s) {
        // Leaving without a new source keeps the pointer equal, so Edit finds no change and adds
        // no step.
        if (std::none_of(s.source->lines.begin(), s.source->lines.end(),
                         [](const MakerLine& l) { return l.kind == MakerLine::Kind::Stray; }))
            return;
        // Copied because states in the history share the source. Only its lines change; `read`
        // must stay as it was, since ComposeFile finds the changed fields by comparing with it.
        auto source = std::make_shared<MakerSource>(*s.source);
        for (MakerLine& line : source->lines)
            if (line.kind == MakerLine::Kind::Stray) {
                line.kind = MakerLine::Kind::Text;
                line.content = "# " + line.content;
            }
        s.source = std::move(source);
    });
}

bool MakerDocument::CanUndo() const { return !undo_.empty(); }
bool MakerDocument::CanRedo() const { return !redo_.empty(); }

void MakerDocument::Undo() { Step(undo_, redo_); }
void MakerDocument::Redo() { Step(redo_, undo_); }

// One state crosses over, so the two histories keep their total length and need no limit here.
// saved_ is left alone, so undoing back to the saved state makes Modified() false again.
void MakerDocument::Step(std::vector<State>& from, std::vector<State>& to) {
    if (from.empty()) return;
    to.push_back(std::move(state_));
    state_ = std::move(from.back());
    from.pop_back();
    typing_.reset();
}

const std::u32string& MakerDocument::Title() const { return state_.form.title; }
const std::u32string& MakerDocument::Credit() const { return state_.form.credit; }
const std::u32string& MakerDocument::Keyword() const { return state_.form.keyword; }
bool MakerDocument::KeywordTyped() const { return !KeywordLetters(state_.form).empty(); }

const MakerRow& MakerDocument::Row(int r) const {
    // Static, so the reference returned for a row out of range stays valid.
    static const MakerRow none;
    return IsRow(r) ? state_.form.row(r) : none;
}

char32_t MakerDocument::KeywordLetterFor(int r) const {
    return IsRow(r) ? AlignKeyword(state_.form)[static_cast<std::size_t>(r - 1)] : 0;
}

struct MakerDocument::Analysis {
    std::vector<ComposedLine> lines;
    std::string fileText;
    FormCheck check;
};

const MakerDocument::Analysis& MakerDocument::Analysed() const {
    // analysedState_ holds on to its source, so a new source cannot take the same address and pass
    // for the old one.
    if (!analysis_ || !(analysedState_ == state_)) {
        auto lines = ComposeFile(*state_.source, state_.form);
        std::string text = JoinLines(state_.source->byteOrderMark, lines);
        FormCheck check = CheckForm(state_.form, lines);
        // The lines and text may be moved only now, after JoinLines and CheckForm have read them.
        analysis_ =
            std::make_shared<const Analysis>(Analysis{std::move(lines), std::move(text), std::move(check)});
        analysedState_ = state_;
    }
    return *analysis_;
}

std::vector<MakerError> MakerDocument::Errors() const { return Analysed().check.errors; }

bool MakerDocument::Playable() const { return Analysed().check.errors.empty(); }

std::string MakerDocument::FileText() const { return Analysed().fileText; }

PuzzleFile MakerDocument::Preview() const { return Analysed().check.preview; }

// The reference points into the cached analysis, which the first query after a change replaces;
// copy the file to keep it longer.
const PuzzleFile& MakerDocument::File() const { return Analysed().check.file; }

std::optional<MakerField> MakerDocument::FieldOfLine(int line) const {
    const auto& lines = Analysed().lines;
    if (line < 1 || static_cast<std::size_t>(line) > lines.size()) return std::nullopt;
    const ComposedLine& composed = lines[static_cast<std::size_t>(line - 1)];
    // Answered before FieldOf, which gives nothing for a stray line. Its row is 0, and the line
    // number tells it from other strays.
    if (composed.kind == MakerLine::Kind::Stray) return MakerField{MakerField::Kind::Line, 0, line};
    auto field = FieldOf(composed);
    if (field && field->kind == MakerField::Kind::Answer) field->kind = MakerField::Kind::Clue;
    return field;
}

bool MakerDocument::Modified() const { return !(state_ == saved_); }

void MakerDocument::MarkSaved() {
    saved_ = state_;
    typing_.reset();
}

}  // namespace crossword
