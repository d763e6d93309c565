/*
 * Checks the geometry and numbering that ComputeBoardLayout() derives from a puzzle and a form
 * width. The built-in crossword gives the reference values, and later tests vary the width,
 * shorten the puzzle or empty some of its rows. The tests share no state: each computes its own
 * layout. Cells are counted from 1 through the whole board, while the arrays kept per row are
 * indexed from 0, hence the many r - 1.
 */
#include "board_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "play.h"

namespace crossword {
namespace {

using testing::Utf8;

// Rows without cells are left out, so the list can be shorter than RowCount and its positions are
// then not row numbers.
std::vector<std::int32_t> FirstCellLefts(const BoardLayout& b) {
    std::vector<std::int32_t> lefts;
    for (int r = 1; r <= RowCount; ++r)
        if (b.RowLen[r - 1] > 0) lefts.push_back(b.cell(b.LastCellOfRow(r - 1) + 1).Left);
    return lefts;
}

TEST(BoardLayout, BuiltInCrosswordOnA1024Screen) {
    const auto b = ComputeBoardLayout(BuiltInPuzzle, 1020);
    EXPECT_EQ(b.ColumnSpan, 18);
    EXPECT_EQ(b.BoardLeft, 223);
    EXPECT_EQ(b.WordCount, 10);
    EXPECT_EQ(b.BoardTop, 149);
    EXPECT_EQ(b.CellCount, 73);
    EXPECT_EQ(FirstCellLefts(b),
              (std::vector<std::int32_t>{347, 223, 409, 409, 409, 440, 316, 471, 347, 316}));

    const std::vector<std::int32_t> labelLefts{314, 190, 376, 376, 376, 407, 283, 438, 314, 283};
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        // Rows are 31 apart, so row 10 has its top at 149 + 279 = 428. The number label sits 4
        // lower than its row and 33 left of the first cell: 347 - 33 = 314 in row 1.
        const std::int32_t rowTop = 149 + 31 * (r - 1);
        EXPECT_EQ(b.cell(b.LastCellOfRow(r)).Top, rowTop);
        EXPECT_EQ(b.NumberLabelLeft[r - 1], labelLefts[r - 1]);
        EXPECT_EQ(b.NumberLabelTop[r - 1], rowTop + 4);
        EXPECT_EQ(b.PictureTop[r - 1], rowTop);
        EXPECT_TRUE(b.NumberLabelVisible[r - 1]);
    }
    // One cell from each row, all in the column the rows cross in. It lies eight steps of 31 from
    // the board's left edge: 223 + 248 = 471.
    for (int n : {5, 16, 21, 33, 40, 44, 55, 57, 65, 73}) EXPECT_EQ(b.cell(n).Left, 471) << n;

    std::int32_t rightmost = 0;
    for (const auto& c : b.Cells) rightmost = std::max(rightmost, c.Left + CellWidth);
    // The rightmost cell starts at 750 and is 30 wide.
    EXPECT_EQ(rightmost, 780);
    EXPECT_EQ(b.cell(30).Left, 750);  // row 3's twelfth cell
    EXPECT_EQ(b.cell(30).Row, 3);
}

TEST(BoardLayout, CellsAreNumberedRowAfterRow) {
    const auto b = ComputeBoardLayout(BuiltInPuzzle, 1020);
    // Row 0 ends at cell 0, which lets "last cell of the row before, plus one" work for row 1 too.
    EXPECT_EQ(b.LastCellOfRow(0), 0);
    EXPECT_EQ(b.LastCellOfRow(1), 7);
    EXPECT_EQ(b.LastCellOfRow(10), 73);
    EXPECT_EQ(b.cell(8).Row, 2);
    EXPECT_EQ(b.cell(8).Index, 1);
    EXPECT_EQ(b.cell(7).Index, 7);
    // Cell numbers outside 1 to 73 give row 0, meaning no row.
    EXPECT_EQ(b.RowOfCell(0), 0);
    EXPECT_EQ(b.RowOfCell(74), 0);
    EXPECT_EQ(b.RowOfCell(73), 10);
}

TEST(BoardLayout, ClueLinesCarryTheRowNumber) {
    const auto b = ComputeBoardLayout(BuiltInPuzzle, 1020);
    EXPECT_EQ(Utf8(b.ClueLines[0]), "1. Математик древности.");
    EXPECT_EQ(Utf8(b.ClueLines[9]), "10. Отрезок в треугольнике.");
    EXPECT_EQ(Utf8(b.ClueLines[2]), "3. Вид треугольника (по углам). .");
}

struct WidthCase {
    std::int32_t formWidth;
    std::int32_t boardLeft;
};

// GoogleTest finds this by argument type and prints the width when a case fails.
void PrintTo(const WidthCase& c, std::ostream* os) { *os << "width " << c.formWidth; }

class BoardLeftForWidth : public ::testing::TestWithParam<WidthCase> {};

// Only the horizontal values follow the width; the centring rounds halves to even.
TEST_P(BoardLeftForWidth, CentresTheBoard) {
    // The expected values equal the width less 574, halved. Width 1019 leaves 445, and 222.5 goes
    // to 222; 1021 leaves 447, and 223.5 goes to 224; 1023 leaves 449, and 224.5 goes to 224 as
    // well. Width 500 is too narrow for the board, and its left edge goes negative, to -37.
    const auto [formWidth, boardLeft] = GetParam();
    const auto b = ComputeBoardLayout(BuiltInPuzzle, formWidth);
    EXPECT_EQ(b.BoardLeft, boardLeft);
    EXPECT_EQ(b.cell(5).Left, boardLeft + 31 * 8);
    EXPECT_EQ(b.NumberLabelLeft[1], boardLeft - 33);
    EXPECT_EQ(b.BoardTop, 149);
    EXPECT_EQ(b.cell(73).Top, 428);
}

// The width alone names a case: the names must be unique and may not hold the minus sign of -37.
INSTANTIATE_TEST_SUITE_P(Widths, BoardLeftForWidth,
                         ::testing::Values(WidthCase{1020, 223}, WidthCase{1276, 351}, WidthCase{1019, 222},
                                           WidthCase{1021, 224}, WidthCase{1023, 224}, WidthCase{500, -37}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.formWidth); });

// The negative cases tell this rounding from integer division: -3 halves to -1.5 and must give -2,
// where division would give -1. For -1 the even neighbour of -0.5 is 0.
TEST(BoardLayout, RoundsHalvesToEven) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{445, 222}, {447, 224}, {449, 224}, {-2, -1},
                                                           {-1, 0},    {-3, -2},   {1, 0},     {3, 2}};
    for (auto [x, half] : cases) EXPECT_EQ(HalfRoundedToEven(x), half) << x;
}

TEST(BoardLayout, OneLetterCrossword) {
    constexpr Puzzle oneLetter{U"t", {{{U"а", U"Буква.", 0}}}, 1};
    static_assert(IsWellFormed(oneLetter));
    const auto b = ComputeBoardLayout(oneLetter, 1020);
    EXPECT_EQ(b.ColumnSpan, 1);
    // A single cell 30 wide is centred exactly: (1020 - 30) / 2 = 495. Its top, 293, is 144 below
    // that of a full board, 16 for each of the nine slots not used.
    EXPECT_EQ(b.BoardLeft, 495);
    EXPECT_EQ(b.WordCount, 1);
    EXPECT_EQ(b.BoardTop, 293);
    EXPECT_EQ(b.CellCount, 1);
    EXPECT_EQ(b.cell(1).Left, 495);
    EXPECT_EQ(b.NumberLabelTop[0], 297);
    EXPECT_EQ(Utf8(b.ClueLines[1]), "");
    EXPECT_FALSE(b.NumberLabelVisible[1]);
}

// A board of the built-in crossword's rows with only the given ones kept.
Puzzle OnlyRows(std::initializer_list<int> kept) {
    // Rows not kept lose their clue along with their answer, so they have no number label either.
    // The rows kept stay at their own numbers and are not moved up.
    Puzzle p = BuiltInPuzzle;
    for (int r = 1; r <= RowCount; ++r)
        if (std::find(kept.begin(), kept.end(), r) == kept.end()) p.Rows[r - 1] = {};
    return p;
}

struct GapCase {
    const char* name;
    Puzzle puzzle;
    std::int32_t firstUsedRowTop;
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

// Each case gives the expected top of the first used row, from which the test works out the
// others.
class BoardWithGaps : public ::testing::TestWithParam<GapCase> {};

// An empty row is a gap of one slot: the slots from the first used row to the
// last are centred as ten rows are, and every row's number and picture stand
// on its own cells, as on the full board.
TEST_P(BoardWithGaps, EveryRowKeepsItsSlot) {
    const GapCase& c = GetParam();
    const auto b = ComputeBoardLayout(c.puzzle, 1020);
    int first = 0;
    // Counting down leaves the smallest used row in `first`, as later passes overwrite earlier
    // ones.
    for (int r = RowCount; r >= 1; --r)
        if (c.puzzle.used(r)) first = r;
    ASSERT_NE(first, 0);
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        // Empty rows between used ones still count as steps. With rows 1, 2 and 4 the first top is
        // 245, and row 4 stands at 245 + 31 * 3 = 338, not at the third slot.
        const std::int32_t top = c.firstUsedRowTop + 31 * (r - first);
        if (c.puzzle.used(r)) {
            EXPECT_EQ(b.cell(b.LastCellOfRow(r)).Top, top);
            // The first cell is checked as well as the last: after a gap, the empty row must
            // report the same last cell as the row before it for this sum to land on row r.
            EXPECT_EQ(b.cell(b.LastCellOfRow(r - 1) + 1).Top, top);
            EXPECT_EQ(b.NumberLabelTop[r - 1], top + 4);
            EXPECT_EQ(b.PictureTop[r - 1], top);
            EXPECT_TRUE(b.NumberLabelVisible[r - 1]);
        } else {
            EXPECT_EQ(b.RowLen[r - 1], 0);
            EXPECT_FALSE(b.NumberLabelVisible[r - 1]);
        }
    }
    // The whole board stays in the band between the title and the clue panels.
    for (const auto& cell : b.Cells) {
        // These are the tops of rows 1 and 10 on the full board, the limits for a board with fewer
        // slots.
        EXPECT_GE(cell.Top, 149);
        EXPECT_LE(cell.Top, 428);
    }
}

// The tops follow from the slots between the first and last used rows, 16 more for each one short
// of ten. Rows 1 to 9 span nine slots and start at 165, rows 1, 2 and 4 span four and start at 149
// + 6 * 16 = 245. An empty row in the middle changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Gaps, BoardWithGaps,
    ::testing::Values(GapCase{"AllRows", BuiltInPuzzle, 149},
                      GapCase{"FirstRowEmpty", OnlyRows({2, 3, 4, 5, 6, 7, 8, 9, 10}), 165},
                      GapCase{"LastRowEmpty", OnlyRows({1, 2, 3, 4, 5, 6, 7, 8, 9}), 165},
                      GapCase{"MiddleRowEmpty", OnlyRows({1, 2, 3, 4, 6, 7, 8, 9, 10}), 149},
                      GapCase{"RowsOneTwoFour", OnlyRows({1, 2, 4}), 245},
                      GapCase{"OddRows", OnlyRows({1, 3, 5, 7, 9}), 165},
                      GapCase{"EvenRows", OnlyRows({2, 4, 6, 8, 10}), 165},
                      GapCase{"RowsOneThreeFiveSevenTen", OnlyRows({1, 3, 5, 7, 10}), 149},
                      GapCase{"FirstAndLastOnly", OnlyRows({1, 10}), 149},
                      GapCase{"SingleFirstRow", OnlyRows({1}), 293},
                      GapCase{"SingleLastRow", OnlyRows({10}), 293}),
    [](const auto& info) { return std::string(info.param.name); });

// A row without an answer whose clue is kept still shows its number and clue line in its slot.
TEST(BoardLayout, RowWithAClueButNoAnswer) {
    Puzzle p = BuiltInPuzzle;
    // Only the answer goes, and with it five cells, 73 - 68. Row 5 keeps its slot, so its label is
    // at 149 + 4 * 31 + 4 = 277 and row 6 still starts at 304.
    p.Rows[4].Answer = U"";
    const auto b = ComputeBoardLayout(p, 1020);
    EXPECT_EQ(b.WordCount, 9);
    EXPECT_EQ(b.BoardTop, 149);
    EXPECT_EQ(b.CellCount, 68);
    EXPECT_EQ(b.cell(b.LastCellOfRow(6)).Top, 304);
    EXPECT_EQ(b.NumberLabelTop[4], 277);
    // The same left position as on the full board, although the row has no first cell to stand
    // beside.
    EXPECT_EQ(b.NumberLabelLeft[4], 376);
    EXPECT_TRUE(b.NumberLabelVisible[4]);
    EXPECT_EQ(Utf8(b.ClueLines[4]), "5. Сторона прямоугольного треугольника.");
}

}  // namespace
}  // namespace crossword
