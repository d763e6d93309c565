/*
 * Plays whole crosswords through the game's events: once without a mistake, once with a hint, and
 * many times at random. The two scripted games check the closing message and the pictures of
 * solved rows. The random one keeps its own focus from the cell numbers that key presses return,
 * and after each step works out from the cells which rows are solved, comparing that with the
 * pictures and the count the game keeps.
 */
#include "game.h"

#include <gtest/gtest.h>

#include <random>

#include "play.h"

namespace crossword {
namespace {

using testing::FirstCell;
using testing::Letters;
using testing::Pupil;
using testing::Utf8;

// A pupil types every answer in one go from cell 1, never touching the
// mouse: the focus runs from row to row and wraps to cell 1 at the end.
TEST(Game, WholeCrosswordTypedFromCellOne) {
    Game game{1020};
    Pupil pupil{game};
    pupil.Activate();
    std::u32string all;
    for (const auto& row : BuiltInPuzzle.Rows) all += row.Answer;
    const auto done = pupil.Type(all);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(Utf8(done->Text), "Отлично!");
    EXPECT_EQ(game.state().SolvedCount, 10);
    EXPECT_EQ(pupil.Focused(), 1);
    // The last letter went into cell 73, which stays current although the focus has wrapped round
    // to cell 1.
    EXPECT_EQ(game.state().CurCell, 73);
    EXPECT_EQ(Letters(game.state(), 1, 7), "пифагор");
    EXPECT_EQ(Letters(game.state(), 68, 73), "высота");
    for (int r = 1; r <= RowCount; ++r) EXPECT_TRUE(game.state().picture(r).Visible) << r;
}

// A pupil who makes mistakes, clicks around and asks for hints.
TEST(Game, GameWithMistakesClicksAndAHint) {
    Game game{1020};
    Pupil pupil{game};
    pupil.Activate();
    pupil.Type(U"пифагоп");
    EXPECT_FALSE(game.state().picture(1).Visible);
    // Seven letters typed leave CurCell at 7, in row 1, and the focus at cell 8, in row 2. The
    // hint is for the current cell's row, so it gives the answer of row 1.
    EXPECT_EQ(Utf8(game.Button1Click().Text), "пифагор");
    pupil.TypeAt(7, U"р");
    EXPECT_TRUE(game.state().picture(1).Visible);
    std::optional<DialogMessage> done;
    // Overwritten by each row; the message wanted is the one that comes with row 10, the last left
    // unsolved.
    for (int r = 2; r <= RowCount; ++r) done = pupil.TypeAt(FirstCell(game, r), BuiltInPuzzle.row(r).Answer);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(Utf8(done->Text), "С подсказкой и я бы сумел!");
}

// A failed ASSERT leaves just this function, so the caller has to test HasFatalFailure to stop its
// own loop.
void ExpectInvariants(const Game& game) {
    const PlayState& state = game.state();
    const auto& layout = game.layout();
    ASSERT_GE(state.CurCell, 0);
    ASSERT_LE(state.CurCell, state.CellCount());
    for (int n = 1; n <= state.CellCount(); ++n) {
        const auto& cell = state.cell(n);
        ASSERT_TRUE(cell.empty() || IsEntryLetter(cell.Letter)) << n;
        ASSERT_EQ(cell.Color == KeyCellColor, game.IsKeyCell(n)) << n;
    }
    int solved = 0;
    for (int r = 1; r <= RowCount; ++r) {
        std::u32string spelled;
        // Empty cells are skipped, which makes the spelled word shorter than the answer, so a row
        // with a gap cannot pass as solved.
        for (int n = layout.LastCellOfRow(r - 1) + 1; n <= layout.LastCellOfRow(r); ++n)
            if (!state.cell(n).empty()) spelled += state.cell(n).Letter;
        // An unused row spells nothing and would match an empty answer; used(r) keeps it from
        // counting as solved.
        const bool isSolved = game.puzzle().used(r) && spelled == game.puzzle().row(r).Answer;
        ASSERT_EQ(state.picture(r).Visible, isSolved) << r;
        solved += isSolved;
    }
    ASSERT_EQ(state.SolvedCount, solved);
}

// Long random sequences of everything a window can send, biased towards the
// right letters so that rows do get solved and spoiled again. The focus is
// kept as the window keeps it; Tab moves it anywhere.
TEST(Game, RandomPlayKeepsTheInvariants) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        Game game{1020};
        int focused = 1;
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        auto press = [&](char32_t key) {
            if (const int next = game.EdKeyPress(focused, key)) focused = next;
        };
        for (int step = 0; step < 3000; ++step) {
            switch (pick(0, 9)) {
                case 0:
                    // Goes a little beyond cells 1..73 at both ends. Such a click is ignored, and
                    // so are the key presses that follow until another step brings the focus back.
                    focused = pick(-2, 76);
                    game.EdClick(focused);
                    break;
                case 1:
                    game.Button1Click();
                    break;
                case 2:
                    game.ReplaceText(pick(0, 74), U"xяё");
                    break;
                case 3:
                    focused = pick(0, 74);
                    break;
                case 4:
                    press(static_cast<char32_t>(pick(0, 0x10FFFF)));
                    break;
                default: {
                    const int r = game.layout().RowOfCell(focused);
                    const auto answer = r ? BuiltInPuzzle.row(r).Answer : std::u32string_view{};
                    // Index counts from 1 within the row, the answer from 0. A focus outside the
                    // cells has row 0 and gets index 0, which is then not used.
                    const auto index =
                        static_cast<std::size_t>(r ? game.layout().cell(focused).Index - 1 : 0);
                    // Within a row, pick(0, 4) is nonzero four times in five and gives the right
                    // letter; otherwise one of the 32 letters from а to я is pressed.
                    press(r && pick(0, 4) ? answer[index] : U'а' + pick(0, 31));
                }
            }
            game.EdKeyUp();
            ExpectInvariants(game);
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Shows that the random steps did reach the hint button.
        EXPECT_GE(game.state().HintCount, 1);
    }
}

}  // namespace
}  // namespace crossword
