// Everything the pupil has done to the crossword: the cells' letters and
// colours, CurCell, the check's results and the hints asked for. One plain
// value beside the puzzle and its layout: it can be copied, compared and
// built for a test as it stands. The events that change it are functions
// on it (cell_entry.h, answer_check.h).
#pragma once

#include <array>
#include <cstdint>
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

struct Cell {
    char32_t Letter = 0;  // 0: empty; otherwise one letter in а..я
    TColor Color = clWindow;

    bool empty() const { return Letter == 0; }
    bool operator==(const Cell&) const = default;
};

// A row's thumbs-up picture. A hidden picture keeps the left edge it had.
struct CheckPicture {
    bool Visible = false;
    std::int32_t Left = DesignPictureLeft;

    bool operator==(const CheckPicture&) const = default;
};

struct PlayState {
    std::vector<Cell> Cells;  // cell n is Cells[n - 1]
    int CurCell = 0;          // the cell last typed into or clicked; 0 until then
    std::int32_t SolvedCount = 0;
    std::int32_t HintCount = 0;
    std::array<CheckPicture, RowCount> Pictures{};  // row r's is Pictures[r - 1]

    int CellCount() const { return static_cast<int>(Cells.size()); }
    bool IsCell(int n) const { return n >= 1 && n <= CellCount(); }
    // n in 1..CellCount, r in 1..RowCount.
    const Cell& cell(int n) const { return Cells[static_cast<std::size_t>(n - 1)]; }
    Cell& cell(int n) { return Cells[static_cast<std::size_t>(n - 1)]; }
    const CheckPicture& picture(int r) const { return Pictures[static_cast<std::size_t>(r - 1)]; }
    CheckPicture& picture(int r) { return Pictures[static_cast<std::size_t>(r - 1)]; }

    bool operator==(const PlayState&) const = default;
};

}  // namespace crossword
