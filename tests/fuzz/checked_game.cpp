/*
 * Runs a Game beside a model that works out cell numbers and key cells from the puzzle alone. Each
 * event method copies the state before the call, applies the expected effect to the copy, makes
 * the call and aborts on a difference. The events end in CheckRules, which tests what must hold at
 * any time. It reads solved_ and everSolved_, so EdKeyUp, the one event that recomputes them, has
 * to do so first.
 */
#include "checked_game.h"

#include <cstdio>
#include <cstdlib>

// Both branches are void, so this is a single expression that can follow an unbraced if. Unlike
// assert, it still checks when NDEBUG is defined.
#define FUZZ_CHECK(condition) \
    ((condition) ? void() : ::crossword::fuzz::RuleBroken(#condition, __FILE__, __LINE__))

namespace crossword::fuzz {

namespace {

[[noreturn]] void RuleBroken(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: rule broken: %s\n", file, line, condition);
    std::abort();
}

// Rows count from 1 and the arrays from 0, so row 10 is at index 9. Passing 0 would wrap to a huge
// index.
std::size_t At(int n) { return static_cast<std::size_t>(n - 1); }

}  // namespace

CheckedGame::CheckedGame(std::int32_t formWidth, const Puzzle& puzzle)
    : puzzle_(puzzle), game_(formWidth, puzzle) {
    int next = 1;
    for (int r = 1; r <= RowCount; ++r) {
        firstCell_[At(r)] = next;
        // A row whose first cell is 7 and whose key letter is its third has key cell 7 + 3 - 1 =
        // 9. Unused rows keep 0, which no cell number equals.
        if (puzzle.used(r)) keyCell_[At(r)] = next + puzzle.keyCellInRow(r) - 1;
        for (std::size_t i = 0; i < puzzle.row(r).Answer.size(); ++i, ++next) rowOf_.push_back(r);
    }
    cellCount_ = next - 1;

    const PlayState& state = game_.state();
    FUZZ_CHECK(state.CellCount() == cellCount_);
    FUZZ_CHECK(state.CurCell == 0 && state.HintCount == 0 && state.SolvedCount == 0);
    for (int n = 1; n <= cellCount_; ++n) {
        // The key cells follow from the layout alone, which never changes.
        FUZZ_CHECK(game_.IsKeyCell(n) == IsKeyCell(n));
        FUZZ_CHECK(state.cell(n).empty());
        // Cell 1 has the current colour although CurCell is still 0. Where cell 1 is a key cell,
        // CheckRules demands the key colour instead.
        if (!IsKeyCell(n)) FUZZ_CHECK(state.cell(n).Color == (n == 1 ? CurrentCellColor : clWindow));
    }
    CheckRules();
}

bool CheckedGame::RowSpellsItsAnswer(int r) const {
    std::array<char32_t, MaxCells> spelled;
    std::size_t length = 0;
    const auto answer = puzzle_.row(r).Answer;
    // Empty cells are skipped, not marked, but a gap still fails: five cells with one empty spell
    // four letters, never equal to an answer of five.
    for (int n = firstCell_[At(r)]; n < firstCell_[At(r)] + static_cast<int>(answer.size()); ++n)
        if (!game_.state().cell(n).empty()) spelled[length++] = game_.state().cell(n).Letter;
    return std::u32string_view(spelled.data(), length) == answer;
}

void CheckedGame::CheckRules() const {
    const PlayState& state = game_.state();
    FUZZ_CHECK(state.CellCount() == cellCount_ && game_.layout().CellCount == cellCount_);
    for (int n = 1; n <= cellCount_; ++n) {
        const Cell& cell = state.cell(n);
        FUZZ_CHECK(cell.empty() || IsEntryLetter(cell.Letter));
        FUZZ_CHECK((cell.Color == KeyCellColor) == IsKeyCell(n));
        FUZZ_CHECK(cell.Color == clWindow || cell.Color == clWhite || cell.Color == CurrentCellColor ||
                   cell.Color == KeyCellColor);
    }
    FUZZ_CHECK(state.CurCell >= 0 && state.CurCell <= cellCount_);

    int solved = 0;
    for (int r = 1; r <= RowCount; ++r) {
        solved += solved_[At(r)];
        FUZZ_CHECK(state.picture(r).Visible == solved_[At(r)]);
        const auto besideNumber = game_.layout().NumberLabelLeft[At(r)] - (r == 10 ? 30 : 20);
        // Visibility follows the last check, but the position does not go back: a row solved once
        // and then spoiled hides its picture and leaves it beside the number.
        FUZZ_CHECK(state.picture(r).Left == (everSolved_[At(r)] ? besideNumber : DesignPictureLeft));
    }
    FUZZ_CHECK(state.SolvedCount == solved);
}

void CheckedGame::CheckProgress(const PlayState& expected) const {
    const PlayState& state = game_.state();
    FUZZ_CHECK(state.Cells == expected.Cells);
    FUZZ_CHECK(state.CurCell == expected.CurCell);
    FUZZ_CHECK(state.HintCount == expected.HintCount);
}

void CheckedGame::EdKeyPress(int cell, char32_t key) {
    PlayState expected = game_.state();
    const int next = game_.EdKeyPress(cell, key);
    if (IsCell(cell)) {
        // The last cell wraps to the first: of 150 cells, 150 gives 150 % 150 + 1 = 1. CurCell
        // becomes the pressed cell, while the focus goes to the next.
        FUZZ_CHECK(next == cell % cellCount_ + 1);
        expected.CurCell = cell;
        expected.cell(next).Color = IsKeyCell(next) ? KeyCellColor : CurrentCellColor;
        // A key that is no entry letter clears the cell, and the focus still moves on.
        expected.cell(cell).Letter = IsEntryLetter(key) ? key : 0;
        focused_ = next;
    } else {
        FUZZ_CHECK(next == 0);
    }
    FUZZ_CHECK(game_.state() == expected);
    CheckRules();
}

void CheckedGame::EdKeyUp() {
    const PlayState expected = game_.state();
    const auto message = game_.EdKeyUp();
    bool allSolved = true;
    for (int r = 1; r <= RowCount; ++r) {
        // An unused row with an empty answer would match the empty spelling, so used() keeps it
        // from counting as solved.
        const bool spelled = puzzle_.used(r) && RowSpellsItsAnswer(r);
        solved_[At(r)] = spelled;
        everSolved_[At(r)] = everSolved_[At(r)] || spelled;
        if (puzzle_.used(r) && !spelled) allSolved = false;
    }
    FUZZ_CHECK(message.has_value() == allSolved);
    if (message) {
        FUZZ_CHECK(message->Caption == DoneCaption);
        FUZZ_CHECK(message->Text == (expected.HintCount != 0 ? DoneWithHintsText : DoneText));
    }
    CheckProgress(expected);
    CheckRules();
}

void CheckedGame::EdClick(int cell) {
    PlayState expected = game_.state();
    game_.EdClick(cell);
    if (IsCell(cell)) {
        // Empty cells turn white and the clicked one current; key cells keep their colour.
        for (int n = 1; n <= cellCount_; ++n) {
            Cell& c = expected.cell(n);
            if (IsKeyCell(n)) continue;
            // Filled cells keep their colour, so several can show the current colour at once.
            if (n == cell)
                c.Color = CurrentCellColor;
            else if (c.empty())
                c.Color = clWhite;
        }
        expected.CurCell = cell;
        focused_ = cell;  // the click gave it the focus
    }
    FUZZ_CHECK(game_.state() == expected);
    CheckRules();
}

void CheckedGame::Button1Click() {
    PlayState expected = game_.state();
    const auto hint = game_.Button1Click();
    ++expected.HintCount;
    // The hint is the answer of CurCell's row; before any cell is current, row 1's.
    const int cur = expected.CurCell;
    // This must come before RowOf, which indexes by the cell number unchecked.
    FUZZ_CHECK(cur == 0 || IsCell(cur));
    const int r = cur == 0 ? 1 : RowOf(cur);
    FUZZ_CHECK(hint.Caption == HintCaption);
    FUZZ_CHECK(hint.Text == puzzle_.row(r).Answer);
    FUZZ_CHECK(game_.state() == expected);
    CheckRules();
}

void CheckedGame::ReplaceText(int cell, std::u32string_view text) {
    PlayState expected = game_.state();
    game_.ReplaceText(cell, text);
    if (IsCell(cell)) {
        // The first entry letter wins and the rest is dropped; text without one empties the cell.
        // Colours, CurCell and the focus stay.
        char32_t kept = 0;
        for (char32_t c : text)
            if (IsEntryLetter(c)) {
                kept = c;
                break;
            }
        expected.cell(cell).Letter = kept;
    }
    FUZZ_CHECK(game_.state() == expected);
    CheckRules();
}

}  // namespace crossword::fuzz
