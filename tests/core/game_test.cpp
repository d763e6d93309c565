#include "game.h"

#include <gtest/gtest.h>

#include <random>

#include "play.h"

namespace crossword {
namespace {

using testing::Letters;
using testing::Type;
using testing::Utf8;

// A pupil types every answer in one go from cell 1, never touching the
// mouse: the focus runs from row to row and wraps to cell 1 at the end.
TEST(Game, WholeCrosswordTypedFromCellOne) {
    Game game{1020};
    game.FormActivate();
    std::u32string all;
    for (const auto& row : BuiltInPuzzle.Rows) all += row.Answer;
    const auto done = Type(game, all);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(Utf8(done->Text), "Отлично!");
    EXPECT_EQ(game.check().SolvedCount(), 10);
    EXPECT_EQ(game.cells().FocusedCell(), 1);
    EXPECT_EQ(game.cells().CurCell(), 73);
    EXPECT_EQ(Letters(game, 1, 7), "пифагор");
    EXPECT_EQ(Letters(game, 68, 73), "высота");
    for (int r = 1; r <= RowCount; ++r) EXPECT_TRUE(game.check().PictureVisible(r)) << r;
}

// A pupil who makes mistakes, clicks around and asks for hints.
TEST(Game, GameWithMistakesClicksAndAHint) {
    Game game{1020};
    game.FormActivate();
    Type(game, U"пифагоп");
    EXPECT_FALSE(game.check().PictureVisible(1));
    EXPECT_EQ(Utf8(game.Button1Click().Text), "пифагор");
    game.FocusLeftCells();  // the hint button keeps the focus afterwards
    game.EdClick(7);
    Type(game, U"р");
    EXPECT_TRUE(game.check().PictureVisible(1));
    std::optional<DialogMessage> done;
    for (int r = 2; r <= RowCount; ++r) {
        game.EdClick(game.layout().LastCellOfRow(r - 1) + 1);
        done = Type(game, BuiltInPuzzle.row(r).Answer);
    }
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(Utf8(done->Text), "С подсказкой и я бы сумел!");
}

void ExpectInvariants(const Game& game) {
    const auto& cells = game.cells();
    const auto& layout = game.layout();
    ASSERT_GE(cells.CurCell(), 0);
    ASSERT_LE(cells.CurCell(), cells.CellCount());
    ASSERT_GE(cells.FocusedCell(), 0);
    ASSERT_LE(cells.FocusedCell(), cells.CellCount());
    for (int n = 1; n <= cells.CellCount(); ++n) {
        const auto& cell = cells.cell(n);
        ASSERT_TRUE(cell.empty() || IsEntryLetter(cell.Letter)) << n;
        ASSERT_EQ(cell.Color == KeyCellColor, cells.IsKeyCell(n)) << n;
    }
    int solved = 0;
    for (int r = 1; r <= RowCount; ++r) {
        std::u32string spelled;
        for (int n = layout.LastCellOfRow(r - 1) + 1; n <= layout.LastCellOfRow(r); ++n)
            if (!cells.cell(n).empty()) spelled += cells.cell(n).Letter;
        const bool isSolved = game.puzzle().used(r) && spelled == game.puzzle().row(r).Answer;
        ASSERT_EQ(game.check().PictureVisible(r), isSolved) << r;
        solved += isSolved;
    }
    ASSERT_EQ(game.check().SolvedCount(), solved);
}

// Long random sequences of everything a window can send, biased towards the
// right letters so that rows do get solved and spoiled again.
TEST(Game, RandomPlayKeepsTheInvariants) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        Game game{1020};
        game.FormActivate();
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        for (int step = 0; step < 3000; ++step) {
            const int focused = game.cells().FocusedCell();
            switch (pick(0, 9)) {
                case 0:
                    game.EdClick(pick(-2, 76));
                    break;
                case 1:
                    game.Button1Click();
                    break;
                case 2:
                    game.ReplaceText(pick(0, 74), U"xяё");
                    break;
                case 3:
                    game.FocusCell(pick(0, 74));
                    break;
                case 4:
                    game.EdKeyPress(focused, static_cast<char32_t>(pick(0, 0x10FFFF)));
                    break;
                default: {
                    const int r = game.layout().RowOfCell(focused);
                    const auto answer = r ? BuiltInPuzzle.row(r).Answer : std::u32string_view{};
                    const auto index =
                        static_cast<std::size_t>(r ? game.layout().cell(focused).Index - 1 : 0);
                    game.EdKeyPress(focused, r && pick(0, 4) ? answer[index] : U'а' + pick(0, 31));
                }
            }
            game.EdKeyUp();
            ExpectInvariants(game);
            if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_GE(game.check().HintCount(), 1);
    }
}

}  // namespace
}  // namespace crossword
