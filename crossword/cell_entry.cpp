/*
 * Turns key presses, clicks and other text changes into letters, colours and CurCell of the play
 * state. The key colour is given once by StartOfPlay and doubles as the mark of a key cell: the
 * later handlers test for it before they recolour, so it must not be overwritten.
 */
#include "cell_entry.h"

#include <algorithm>

namespace crossword {

PlayState StartOfPlay(const Puzzle& puzzle, const BoardLayout& layout) {
    PlayState state;
    state.Cells.resize(static_cast<std::size_t>(layout.CellCount));
    if (state.Cells.empty()) return state;
    state.cell(1).Color = CurrentCellColor;
    for (int r = 1; r <= RowCount; ++r) {
        if (layout.RowLen[static_cast<std::size_t>(r - 1)] == 0) continue;
        // With 5 letters in row 1, key cell 2 of row 2 is cell 5 + 2 = 7.
        state.cell(layout.LastCellOfRow(r - 1) + puzzle.keyCellInRow(r)).Color = KeyCellColor;
    }
    return state;
}

int EdKeyPress(PlayState& state, int n, char32_t key) {
    if (!state.IsCell(n)) return 0;
    state.CurCell = n;
    state.cell(n).Letter = 0;
    const int next = n < state.CellCount() ? n + 1 : 1;
    Cell& focused = state.cell(next);
    if (focused.Color != KeyCellColor) focused.Color = CurrentCellColor;
    // The edit control inserts the character after the focus has moved on;
    // Backspace has nothing left to delete.
    if (IsEntryLetter(key)) state.cell(n).Letter = key;
    return next;
}

void EdClick(PlayState& state, int n) {
    if (!state.IsCell(n)) return;
    // Filled cells keep their colour; whitening comes before the clicked cell is coloured, or an
    // empty one would end up white.
    for (Cell& c : state.Cells)
        if (c.empty() && c.Color != KeyCellColor) c.Color = clWhite;
    state.CurCell = n;
    Cell& clicked = state.cell(n);
    if (clicked.Color != KeyCellColor) clicked.Color = CurrentCellColor;
}

void ReplaceText(PlayState& state, int n, std::u32string_view text) {
    if (!state.IsCell(n)) return;
    const auto letter = std::find_if(text.begin(), text.end(), IsEntryLetter);
    state.cell(n).Letter = letter == text.end() ? 0 : *letter;
}

}  // namespace crossword
