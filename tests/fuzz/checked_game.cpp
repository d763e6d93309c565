#include "checked_game.h"

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition) \
    ((condition) ? void() : ::crossword::fuzz::RuleBroken(#condition, __FILE__, __LINE__))

namespace crossword::fuzz {

namespace {

[[noreturn]] void RuleBroken(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: rule broken: %s\n", file, line, condition);
    std::abort();
}

std::size_t At(int n) { return static_cast<std::size_t>(n - 1); }

}  // namespace

CheckedGame::CheckedGame(std::int32_t formWidth, const Puzzle& puzzle)
    : puzzle_(puzzle), game_(formWidth, puzzle) {
    int next = 1;
    for (int r = 1; r <= RowCount; ++r) {
        firstCell_[At(r)] = next;
        if (puzzle.used(r)) keyCell_[At(r)] = next + puzzle.keyCellInRow(r) - 1;
        for (std::size_t i = 0; i < puzzle.row(r).Answer.size(); ++i, ++next) rowOf_.push_back(r);
    }
    cellCount_ = next - 1;

    const auto& cells = game_.cells();
    FUZZ_CHECK(cells.CellCount() == cellCount_);
    FUZZ_CHECK(cells.CurCell() == 0 && cells.FocusedCell() == 0);
    for (int n = 1; n <= cellCount_; ++n) {
        // The key cells follow from the layout alone, which never changes.
        FUZZ_CHECK(cells.IsKeyCell(n) == IsKeyCell(n));
        FUZZ_CHECK(cells.cell(n).empty());
        if (!IsKeyCell(n)) FUZZ_CHECK(cells.cell(n).Color == (n == 1 ? CurrentCellColor : clWindow));
    }
    CheckRules();
}

CheckedGame::Snapshot CheckedGame::Take() const {
    Snapshot s;
    s.cells.reserve(static_cast<std::size_t>(cellCount_));
    for (int n = 1; n <= game_.cells().CellCount(); ++n) s.cells.push_back(game_.cells().cell(n));
    s.curCell = game_.cells().CurCell();
    s.focused = game_.cells().FocusedCell();
    return s;
}

bool CheckedGame::RowSpellsItsAnswer(int r) const {
    std::array<char32_t, MaxCells> spelled;
    std::size_t length = 0;
    const auto answer = puzzle_.row(r).Answer;
    for (int n = firstCell_[At(r)]; n < firstCell_[At(r)] + static_cast<int>(answer.size()); ++n)
        if (!game_.cells().cell(n).empty()) spelled[length++] = game_.cells().cell(n).Letter;
    return std::u32string_view(spelled.data(), length) == answer;
}

void CheckedGame::CheckRules() const {
    const auto& cells = game_.cells();
    const auto& check = game_.check();
    FUZZ_CHECK(cells.CellCount() == cellCount_ && game_.layout().CellCount == cellCount_);
    for (int n = 1; n <= cellCount_; ++n) {
        const Cell& cell = cells.cell(n);
        FUZZ_CHECK(cell.empty() || IsEntryLetter(cell.Letter));
        FUZZ_CHECK((cell.Color == KeyCellColor) == IsKeyCell(n));
        FUZZ_CHECK(cell.Color == clWindow || cell.Color == clWhite || cell.Color == CurrentCellColor ||
                   cell.Color == KeyCellColor);
    }
    FUZZ_CHECK(cells.CurCell() >= 0 && cells.CurCell() <= cellCount_);
    FUZZ_CHECK(cells.FocusedCell() >= 0 && cells.FocusedCell() <= cellCount_);
    FUZZ_CHECK(check.HintCount() == hints_);

    int solved = 0;
    for (int r = 1; r <= RowCount; ++r) {
        solved += solved_[At(r)];
        FUZZ_CHECK(check.PictureVisible(r) == solved_[At(r)]);
        const auto besideNumber = game_.layout().NumberLabelLeft[At(r)] - (r == 10 ? 30 : 20);
        FUZZ_CHECK(check.PictureLeft(r) == (everSolved_[At(r)] ? besideNumber : DesignPictureLeft));
    }
    FUZZ_CHECK(check.SolvedCount() == solved);
}

void CheckedGame::CheckUnchanged(const Snapshot& before, int letterCell, int colourCell) const {
    const auto& cells = game_.cells();
    FUZZ_CHECK(static_cast<std::size_t>(cells.CellCount()) == before.cells.size());
    for (int n = 1; n <= cellCount_; ++n) {
        if (n != letterCell) FUZZ_CHECK(cells.cell(n).Letter == before.cells[At(n)].Letter);
        if (n != colourCell) FUZZ_CHECK(cells.cell(n).Color == before.cells[At(n)].Color);
    }
    FUZZ_CHECK(cells.CurCell() == before.curCell);
    FUZZ_CHECK(cells.FocusedCell() == before.focused);
}

void CheckedGame::FormActivate() {
    auto before = Take();
    game_.FormActivate();
    before.focused = 1;
    CheckUnchanged(before);
    CheckRules();
}

void CheckedGame::EdKeyPress(int cell, char32_t key) {
    auto before = Take();
    game_.EdKeyPress(cell, key);
    if (IsCell(cell)) {
        const int next = cell % cellCount_ + 1;
        FUZZ_CHECK(game_.cells().cell(cell).Letter == (IsEntryLetter(key) ? key : 0));
        FUZZ_CHECK(game_.cells().cell(next).Color == (IsKeyCell(next) ? KeyCellColor : CurrentCellColor));
        before.curCell = cell;
        before.focused = next;
        CheckUnchanged(before, cell, next);
    } else {
        CheckUnchanged(before);
    }
    CheckRules();
}

void CheckedGame::EdKeyUp() {
    const auto before = Take();
    const auto message = game_.EdKeyUp();
    bool allSolved = true;
    for (int r = 1; r <= RowCount; ++r) {
        const bool spelled = puzzle_.used(r) && RowSpellsItsAnswer(r);
        solved_[At(r)] = spelled;
        everSolved_[At(r)] = everSolved_[At(r)] || spelled;
        if (puzzle_.used(r) && !spelled) allSolved = false;
    }
    FUZZ_CHECK(message.has_value() == allSolved);
    if (message) {
        FUZZ_CHECK(message->Caption == DoneCaption);
        FUZZ_CHECK(message->Text == (hints_ != 0 ? DoneWithHintsText : DoneText));
    }
    CheckUnchanged(before);
    CheckRules();
}

void CheckedGame::EdClick(int cell) {
    auto before = Take();
    game_.EdClick(cell);
    if (IsCell(cell)) {
        // Empty cells turn white and the clicked one current; key cells keep their colour.
        for (int n = 1; n <= cellCount_; ++n) {
            Cell& c = before.cells[At(n)];
            if (IsKeyCell(n)) continue;
            if (n == cell)
                c.Color = CurrentCellColor;
            else if (c.empty())
                c.Color = clWhite;
        }
        before.curCell = cell;
        before.focused = cell;
    }
    CheckUnchanged(before);
    CheckRules();
}

void CheckedGame::Button1Click() {
    const auto before = Take();
    const auto hint = game_.Button1Click();
    ++hints_;
    // The hint is the answer of CurCell's row; before any cell is current, row 1's.
    const int cur = game_.cells().CurCell();
    FUZZ_CHECK(cur == 0 || IsCell(cur));
    const int r = cur == 0 ? 1 : RowOf(cur);
    FUZZ_CHECK(hint.Caption == HintCaption);
    FUZZ_CHECK(hint.Text == puzzle_.row(r).Answer);
    CheckUnchanged(before);
    CheckRules();
}

void CheckedGame::FocusCell(int cell) {
    auto before = Take();
    game_.FocusCell(cell);
    if (IsCell(cell)) before.focused = cell;
    CheckUnchanged(before);
    CheckRules();
}

void CheckedGame::FocusLeftCells() {
    auto before = Take();
    game_.FocusLeftCells();
    before.focused = 0;
    CheckUnchanged(before);
    CheckRules();
}

void CheckedGame::ReplaceText(int cell, std::u32string_view text) {
    const auto before = Take();
    game_.ReplaceText(cell, text);
    if (IsCell(cell)) {
        char32_t kept = 0;
        for (char32_t c : text)
            if (IsEntryLetter(c)) {
                kept = c;
                break;
            }
        FUZZ_CHECK(game_.cells().cell(cell).Letter == kept);
        CheckUnchanged(before, cell);
    } else {
        CheckUnchanged(before);
    }
    CheckRules();
}

}  // namespace crossword::fuzz
