#include "board_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "play.h"

namespace crossword {
namespace {

using testing::Utf8;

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
        const std::int32_t rowTop = 149 + 31 * (r - 1);
        EXPECT_EQ(b.cell(b.LastCellOfRow(r)).Top, rowTop);
        EXPECT_EQ(b.NumberLabelLeft[r - 1], labelLefts[r - 1]);
        EXPECT_EQ(b.NumberLabelTop[r - 1], rowTop + 4);
        EXPECT_EQ(b.PictureTop[r - 1], rowTop);
        EXPECT_TRUE(b.NumberLabelVisible[r - 1]);
    }
    for (int n : {5, 16, 21, 33, 40, 44, 55, 57, 65, 73}) EXPECT_EQ(b.cell(n).Left, 471) << n;

    std::int32_t rightmost = 0;
    for (const auto& c : b.Cells) rightmost = std::max(rightmost, c.Left + CellWidth);
    EXPECT_EQ(rightmost, 780);
    EXPECT_EQ(b.cell(30).Left, 750);  // row 3's twelfth cell
    EXPECT_EQ(b.cell(30).Row, 3);
}

TEST(BoardLayout, CellsAreNumberedRowAfterRow) {
    const auto b = ComputeBoardLayout(BuiltInPuzzle, 1020);
    EXPECT_EQ(b.LastCellOfRow(0), 0);
    EXPECT_EQ(b.LastCellOfRow(1), 7);
    EXPECT_EQ(b.LastCellOfRow(10), 73);
    EXPECT_EQ(b.cell(8).Row, 2);
    EXPECT_EQ(b.cell(8).Index, 1);
    EXPECT_EQ(b.cell(7).Index, 7);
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

void PrintTo(const WidthCase& c, std::ostream* os) { *os << "width " << c.formWidth; }

class BoardLeftForWidth : public ::testing::TestWithParam<WidthCase> {};

// Only the horizontal values follow the width; the centring rounds halves to even.
TEST_P(BoardLeftForWidth, CentresTheBoard) {
    const auto [formWidth, boardLeft] = GetParam();
    const auto b = ComputeBoardLayout(BuiltInPuzzle, formWidth);
    EXPECT_EQ(b.BoardLeft, boardLeft);
    EXPECT_EQ(b.cell(5).Left, boardLeft + 31 * 8);
    EXPECT_EQ(b.NumberLabelLeft[1], boardLeft - 33);
    EXPECT_EQ(b.BoardTop, 149);
    EXPECT_EQ(b.cell(73).Top, 428);
}

INSTANTIATE_TEST_SUITE_P(Widths, BoardLeftForWidth,
                         ::testing::Values(WidthCase{1020, 223}, WidthCase{1276, 351}, WidthCase{1019, 222},
                                           WidthCase{1021, 224}, WidthCase{1023, 224}, WidthCase{500, -37}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.formWidth); });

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
    EXPECT_EQ(b.BoardLeft, 495);
    EXPECT_EQ(b.WordCount, 1);
    EXPECT_EQ(b.BoardTop, 293);
    EXPECT_EQ(b.CellCount, 1);
    EXPECT_EQ(b.cell(1).Left, 495);
    EXPECT_EQ(b.NumberLabelTop[0], 297);
    EXPECT_EQ(Utf8(b.ClueLines[1]), "");
    EXPECT_FALSE(b.NumberLabelVisible[1]);
    // Unused rows keep their design tops.
    EXPECT_EQ(b.NumberLabelTop[1], 85 + 31);
    EXPECT_EQ(b.PictureTop[9], 75 + 31 * 9);
}

// Row 5 without an answer but with its clue kept.
constexpr Puzzle RowFiveEmpty = [] {
    Puzzle p = BuiltInPuzzle;
    p.Rows[4].Answer = U"";
    return p;
}();
static_assert(IsWellFormed(RowFiveEmpty));

TEST(BoardLayout, EmptyRowKeepsItsSlot) {
    const auto b = ComputeBoardLayout(RowFiveEmpty, 1020);
    EXPECT_EQ(b.WordCount, 9);
    EXPECT_EQ(b.BoardTop, 165);
    EXPECT_EQ(b.CellCount, 68);
    EXPECT_EQ(b.RowLen[4], 0);

    std::vector<std::int32_t> cellRowTops;
    for (int r = 1; r <= RowCount; ++r)
        cellRowTops.push_back(b.RowLen[r - 1] ? b.cell(b.LastCellOfRow(r)).Top : -1);
    EXPECT_EQ(cellRowTops, (std::vector<std::int32_t>{165, 196, 227, 258, -1, 320, 351, 382, 413, 444}));

    const std::vector<std::int32_t> labelTops{169, 200, 231, 262, 209, 293, 324, 355, 386, 417};
    const std::vector<std::int32_t> pictureTops{165, 196, 227, 258, 199, 289, 320, 351, 382, 413};
    for (int r = 1; r <= RowCount; ++r) {
        EXPECT_EQ(b.NumberLabelTop[r - 1], labelTops[r - 1]) << r;
        EXPECT_EQ(b.PictureTop[r - 1], pictureTops[r - 1]) << r;
    }
    EXPECT_EQ(b.NumberLabelLeft[4], 376);
    EXPECT_TRUE(b.NumberLabelVisible[4]);
    EXPECT_EQ(Utf8(b.ClueLines[4]), "5. Сторона прямоугольного треугольника.");
}

}  // namespace
}  // namespace crossword
