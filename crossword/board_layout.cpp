#include "board_layout.h"

#include <algorithm>

namespace crossword {

namespace {

// The centring counts 30 per column plus 2 per gap, wider than the 31-pixel
// pitch the cells are actually placed at.
constexpr std::int32_t CentringWidth(std::int32_t columns) { return 30 * columns + 2 * (columns - 1); }

// The board's first column, centred in a form of that width.
std::int32_t BoardLeftFor(std::int32_t formWidth, std::int32_t columns) {
    return HalfRoundedToEven(formWidth - CentringWidth(columns));
}

// Rows are centred on y = 309 with 32 per row, whatever the window height.
constexpr std::int32_t BandHeight = 318;
constexpr std::int32_t BandTop = 150;

// Row 1's slot top. The slots from the first used row to the last, gaps
// included, are centred as the ten rows of a full board are.
std::int32_t BoardTopFor(const Puzzle& puzzle) {
    int first = 0, last = 0;
    for (int r = 1; r <= RowCount; ++r) {
        if (!puzzle.used(r)) continue;
        if (first == 0) first = r;
        last = r;
    }
    if (first == 0) first = last = 1;
    const std::int32_t slots = last - first + 1;
    return HalfRoundedToEven(BandHeight - 32 * slots) + BandTop - CellPitch * (first - 1);
}

std::u32string ClueLine(int r, std::u32string_view clue) {
    if (clue.empty()) return {};
    std::u32string line;
    for (char c : std::to_string(r)) line += static_cast<char32_t>(c);
    line += U". ";
    line += clue;
    return line;
}

}  // namespace

std::int32_t CheckPictureLeft(const BoardLayout& layout, int r) {
    // Row 10's number is two digits wide, so its picture stands further left.
    return layout.NumberLabelLeft[static_cast<std::size_t>(r - 1)] - (r == 10 ? 30 : 20);
}

std::int32_t ColumnsBeyondPlayingArea(const Puzzle& puzzle) {
    const BoardLayout layout = ComputeBoardLayout(puzzle, PlayingFormWidth);
    // The leftmost check picture, relative to board column 1.
    std::int32_t leftReach = 0;
    for (int r = 1; r <= RowCount; ++r)
        if (puzzle.used(r)) leftReach = std::min(leftReach, CheckPictureLeft(layout, r) - layout.BoardLeft);
    // The widest board of the same rows that still fits, were its rows shorter.
    auto fits = [&](std::int32_t columns) {
        const std::int32_t left = BoardLeftFor(PlayingFormWidth, columns);
        return left + leftReach >= PlayingAreaLeft &&
               left + CellPitch * (columns - 1) + CellWidth <= PlayingAreaRight;
    };
    std::int32_t columns = layout.ColumnSpan;
    while (columns > 1 && !fits(columns)) --columns;
    return layout.ColumnSpan - columns;
}

std::int32_t HalfRoundedToEven(std::int32_t x) {
    std::int32_t q = x / 2;
    if (x % 2 != 0 && x < 0) --q;  // floor for negative odd x
    if (x % 2 != 0 && q % 2 != 0) ++q;
    return q;
}

std::int32_t BoardLayout::LastCellOfRow(int r) const {
    std::int32_t s = 0;
    for (int k = 1; k <= r && k <= RowCount; ++k) s += RowLen[static_cast<std::size_t>(k - 1)];
    return s;
}

int BoardLayout::RowOfCell(int n) const {
    if (n < 1 || n > CellCount) return 0;
    return cell(n).Row;
}

bool IsKeyCell(const Puzzle& puzzle, const BoardLayout& layout, int n) {
    const int r = layout.RowOfCell(n);
    return r != 0 && layout.cell(n).Index == puzzle.keyCellInRow(r);
}

BoardLayout ComputeBoardLayout(const Puzzle& puzzle, std::int32_t formWidth) {
    BoardLayout b;
    b.FormWidth = formWidth;

    for (int r = 1; r <= RowCount; ++r)
        if (puzzle.used(r)) ++b.WordCount;

    b.ColumnSpan = 1;
    for (int r = 1; r <= RowCount; ++r) {
        if (!puzzle.used(r)) continue;
        const auto end = static_cast<std::int32_t>(puzzle.row(r).Answer.size()) + puzzle.row(r).Offset;
        if (end > b.ColumnSpan) b.ColumnSpan = end;
    }

    b.BoardLeft = BoardLeftFor(formWidth, b.ColumnSpan);
    b.BoardTop = BoardTopFor(puzzle);

    for (int r = 1; r <= RowCount; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        b.ClueLines[i] = ClueLine(r, puzzle.row(r).Clue);
        b.NumberLabelVisible[i] = !puzzle.row(r).Clue.empty();
        // Right-aligned and 32 wide, so the number ends just left of the row's first cell.
        b.NumberLabelLeft[i] = CellPitch * puzzle.row(r).Offset + b.BoardLeft - 33;
        // Every row slot, used or not, has its place: an empty row is a gap.
        b.NumberLabelTop[i] = b.RowTop(r) + 4;
        b.PictureTop[i] = b.RowTop(r);
        b.RowLen[i] = static_cast<std::int32_t>(puzzle.row(r).Answer.size());
        b.CellCount += b.RowLen[i];
    }

    b.Cells.reserve(static_cast<std::size_t>(b.CellCount));
    for (int r = 1; r <= RowCount; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        for (int j = 1; j <= b.RowLen[i]; ++j)
            b.Cells.push_back(
                {r, j, b.RowTop(r), b.BoardLeft + CellPitch * puzzle.row(r).Offset + CellPitch * (j - 1)});
    }
    return b;
}

}  // namespace crossword
