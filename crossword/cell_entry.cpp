#include "cell_entry.h"

#include <algorithm>

namespace crossword {

CellBoard::CellBoard(const Puzzle& puzzle, const BoardLayout& layout)
    : puzzle_(&puzzle), layout_(&layout), cells_(static_cast<std::size_t>(layout.CellCount)) {
    if (cells_.empty()) return;
    cells_[0].Color = CurrentCellColor;
    // A key cell that is also cell 1 ends up in the key colour.
    for (int r = 1; r <= RowCount; ++r) {
        if (layout.RowLen[static_cast<std::size_t>(r - 1)] == 0) continue;
        const int n = layout.LastCellOfRow(r - 1) + puzzle.keyCellInRow(r);
        cells_[static_cast<std::size_t>(n - 1)].Color = KeyCellColor;
    }
}

bool CellBoard::IsKeyCell(int n) const {
    const int r = layout_->RowOfCell(n);
    return r != 0 && layout_->cell(n).Index == puzzle_->keyCellInRow(r);
}

std::u32string CellBoard::RowText(int r) const {
    std::u32string text;
    for (int n = layout_->LastCellOfRow(r - 1) + 1; n <= layout_->LastCellOfRow(r); ++n)
        if (!cell(n).empty()) text += cell(n).Letter;
    return text;
}

bool CellBoard::RowSpells(int r, std::u32string_view word) const {
    std::size_t matched = 0;
    const int last = layout_->LastCellOfRow(r);
    for (int n = layout_->LastCellOfRow(r - 1) + 1; n <= last; ++n) {
        if (cell(n).empty()) continue;
        if (matched == word.size() || word[matched] != cell(n).Letter) return false;
        ++matched;
    }
    return matched == word.size();
}

void CellBoard::EdKeyPress(int n, char32_t key) {
    if (!IsCell(n)) return;
    CurCell_ = n;
    auto& sender = cells_[static_cast<std::size_t>(n - 1)];
    sender.Letter = 0;
    const bool accepted = IsEntryLetter(key);
    MoveFocusAfterKey(n);
    // The edit control inserts the character after the focus has moved on;
    // Backspace has nothing left to delete.
    if (accepted) sender.Letter = key;
}

void CellBoard::MoveFocusAfterKey(int from) {
    focused_ = from < CellCount() ? from + 1 : 1;
    auto& next = cells_[static_cast<std::size_t>(focused_ - 1)];
    if (next.Color != KeyCellColor) next.Color = CurrentCellColor;
}

void CellBoard::EdClick(int n) {
    if (!IsCell(n)) return;
    for (auto& c : cells_)
        if (c.empty() && c.Color != KeyCellColor) c.Color = clWhite;
    CurCell_ = n;
    auto& clicked = cells_[static_cast<std::size_t>(n - 1)];
    if (clicked.Color != KeyCellColor) clicked.Color = CurrentCellColor;
    focused_ = n;
}

void CellBoard::FormActivate() { FocusCell(1); }

void CellBoard::FocusCell(int n) {
    if (IsCell(n)) focused_ = n;
}

void CellBoard::ReplaceText(int n, std::u32string_view text) {
    if (!IsCell(n)) return;
    const auto letter = std::find_if(text.begin(), text.end(), IsEntryLetter);
    cells_[static_cast<std::size_t>(n - 1)].Letter = letter == text.end() ? 0 : *letter;
}

}  // namespace crossword
