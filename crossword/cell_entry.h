// The letter cells: their letters and colours, the focused cell and CurCell,
// and what a key press, a click or any other change of text does to them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board_layout.h"
#include "puzzle.h"

namespace crossword {

// Colours are COLORREF values, 0x00BBGGRR. System colours are negative, so
// they never compare equal to a plain RGB value.
using TColor = std::int32_t;

constexpr TColor RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

inline constexpr TColor clWindow = static_cast<TColor>(0x80000005u);  // the edit control's default
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor CurrentCellColor = RGB(250, 250, 170);
inline constexpr TColor KeyCellColor = RGB(210, 250, 250);

static_assert(clWindow < 0);
static_assert(CurrentCellColor == 0x00AAFAFA && KeyCellColor == 0x00FAFAD2 && clWhite == 0x00FFFFFF);

inline constexpr char32_t BackspaceKey = 8;

struct Cell {
    char32_t Letter = 0;  // 0: empty; otherwise one letter in а..я
    TColor Color = clWindow;

    bool empty() const { return Letter == 0; }
};

class CellBoard {
public:
    // Creates the cells in the default colour, then colours cell 1 and the key cells.
    CellBoard(const Puzzle& puzzle, const BoardLayout& layout);

    int CellCount() const { return static_cast<int>(cells_.size()); }
    bool IsCell(int n) const { return n >= 1 && n <= CellCount(); }
    const Cell& cell(int n) const { return cells_[static_cast<std::size_t>(n - 1)]; }
    bool IsKeyCell(int n) const;

    // Number of the cell last typed into or clicked; 0 until then.
    int CurCell() const { return CurCell_; }
    // The cell holding the input focus; 0 while no cell has it (a button, or before activation).
    int FocusedCell() const { return focused_; }

    // The row's cell letters joined in order; empty cells contribute nothing.
    std::u32string RowText(int r) const;
    // RowText(r) == word, without building the text: the check runs after every key release.
    bool RowSpells(int r, std::u32string_view word) const;

    // A key producing a character was pressed in cell n: n becomes CurCell and
    // is emptied; an accepted letter then fills it; the focus moves on to the
    // next cell (wrapping to cell 1), which takes CurrentCellColor unless it
    // is a key cell. Backspace and every rejected key empty and advance too.
    void EdKeyPress(int n, char32_t key);
    // Cell n was clicked: empty non-key cells turn white, n becomes CurCell,
    // takes CurrentCellColor unless it is a key cell, and gets the focus.
    void EdClick(int n);
    // First activation of the window: the focus goes to cell 1; nothing else changes.
    void FormActivate();

    // The focus reached cell n by other means (Tab, the return from a dialog): no colour changes.
    void FocusCell(int n);
    void FocusLeftCells() { focused_ = 0; }

    // The edit control's text of cell n changed by a path other than a typed
    // key (Delete, paste, drag and drop, the context menu). The cell keeps the
    // first letter of the new text that it accepts, or becomes empty.
    void ReplaceText(int n, std::u32string_view text);

private:
    void MoveFocusAfterKey(int from);

    const Puzzle* puzzle_;
    const BoardLayout* layout_;
    std::vector<Cell> cells_;
    int CurCell_ = 0;
    int focused_ = 0;
};

}  // namespace crossword
