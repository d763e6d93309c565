// Where every cell, row number and check picture of the board goes, computed
// once for the window's width.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle.h"

namespace crossword {

inline constexpr std::int32_t CellWidth = 30;
inline constexpr std::int32_t CellPitch = 31;  // between neighbouring cells, both directions

// Design positions of the row slots' number labels and check pictures, before
// the layout moves them beside the board.
constexpr std::int32_t DesignNumberLabelTop(int r) { return 85 + CellPitch * (r - 1); }
constexpr std::int32_t DesignPictureTop(int r) { return 75 + CellPitch * (r - 1); }
inline constexpr std::int32_t DesignPictureLeft = 104;  // until the row is first solved
// The clue lines under the board, one per row slot, whether the row is used or not.
constexpr std::int32_t ClueLineTop(int r) { return 512 + 16 * (r - 1); }
inline constexpr std::int32_t ClueLineHeight = 18;

struct CellPlace {
    int Row = 0;    // 1..RowCount
    int Index = 0;  // 1-based within the row
    std::int32_t Top = 0;
    std::int32_t Left = 0;
};

struct BoardLayout {
    std::int32_t FormWidth = 0;
    std::int32_t WordCount = 0;
    std::int32_t ColumnSpan = 0;
    std::int32_t BoardLeft = 0;
    std::int32_t BoardTop = 0;  // row 1's slot, where its cells stand; row r's is 31 × (r − 1) lower
    std::array<std::int32_t, RowCount> RowLen{};
    std::int32_t CellCount = 0;
    std::vector<CellPlace> Cells;  // cell n is Cells[n - 1]

    // Per row slot, index r - 1.
    std::array<std::u32string, RowCount> ClueLines;
    std::array<bool, RowCount> NumberLabelVisible{};
    std::array<std::int32_t, RowCount> NumberLabelLeft{};
    std::array<std::int32_t, RowCount> NumberLabelTop{};
    std::array<std::int32_t, RowCount> PictureTop{};

    std::int32_t RowTop(int r) const { return BoardTop + CellPitch * (r - 1); }
    const CellPlace& cell(int n) const { return Cells[static_cast<std::size_t>(n - 1)]; }
    // S(r): number of the last cell of row r; S(0) = 0.
    std::int32_t LastCellOfRow(int r) const;
    // 0 when n lies in no row.
    int RowOfCell(int n) const;
};

// Whether cell n (1..CellCount) lies in its row's key column.
bool IsKeyCell(const Puzzle& puzzle, const BoardLayout& layout, int n);

// Left edge of row r's check picture once it shows, beside the row's number.
std::int32_t CheckPictureLeft(const BoardLayout& layout, int r);

// x / 2 rounded to the nearest integer, halves to the even neighbour.
std::int32_t HalfRoundedToEven(std::int32_t x);

// The playing area of a 1024 × 768 screen: the window's width there, and the
// parchment inside the background's frame, where the board with its row
// numbers and check pictures must stay.
inline constexpr std::int32_t PlayingFormWidth = 1020;
inline constexpr std::int32_t PlayingAreaLeft = 44;
inline constexpr std::int32_t PlayingAreaRight = 976;

// How many board columns too wide the puzzle is for the playing area; 0 when it fits.
std::int32_t ColumnsBeyondPlayingArea(const Puzzle& puzzle);

// Nothing is clamped: a board wider than the window gets a negative BoardLeft.
BoardLayout ComputeBoardLayout(const Puzzle& puzzle, std::int32_t formWidth);

}  // namespace crossword
