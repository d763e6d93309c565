/*
 * Checks what happens as rows are solved: pictures, the solved count, hints and the closing
 * message. Most tests drive a Game through a Pupil that types into cells, and read the outcome
 * from the game's state and from the dialog messages returned. One test writes letters straight
 * into a PlayState and calls prover() itself, which reaches positions without going through
 * typing.
 */
#include "answer_check.h"

#include <gtest/gtest.h>

#include "game.h"
#include "play.h"

namespace crossword {
namespace {

using testing::FirstCell;
using testing::Pupil;
using testing::Utf8;
using testing::WithLetters;

// The order of the members matters: pupil and state both refer to game, which must be built before
// them. Since state is a reference, a test sees each change without fetching it again.
class AnswerCheckTest : public ::testing::Test {
protected:
    Game game{1020};
    Pupil pupil{game};
    const PlayState& state = game.state();
    std::optional<DialogMessage> Solve(int r) {
        return pupil.TypeAt(FirstCell(game, r), BuiltInPuzzle.row(r).Answer);
    }
    // Keeps the result of the last row only; messages from earlier rows are overwritten.
    std::optional<DialogMessage> SolveAll() {
        std::optional<DialogMessage> last;
        for (int r = 1; r <= RowCount; ++r) last = Solve(r);
        return last;
    }
};

TEST_F(AnswerCheckTest, HintBeforeAnythingTypedIsRowOne) {
    const auto hint = game.Button1Click();
    EXPECT_EQ(Utf8(hint.Caption), "Подсказка");
    EXPECT_EQ(Utf8(hint.Text), "пифагор");
    EXPECT_EQ(state.HintCount, 1);
    game.Button1Click();
    EXPECT_EQ(state.HintCount, 2);
}

// Typing into cell 7, the last of row 1, moves the focus to cell 8 in row 2, yet the hint is still
// for row 1. It changes after EdClick(8), which shows that the click, not the focus, sets the row.
TEST_F(AnswerCheckTest, HintFollowsCurCellNotTheFocus) {
    pupil.TypeAt(7, U"р");
    EXPECT_EQ(pupil.Focused(), 8);
    EXPECT_EQ(Utf8(game.Button1Click().Text), "пифагор");
    game.EdClick(8);
    EXPECT_EQ(Utf8(game.Button1Click().Text), "биссектриса");
    game.EdClick(73);
    EXPECT_EQ(Utf8(game.Button1Click().Text), "высота");
    game.EdClick(30);
    EXPECT_EQ(Utf8(game.Button1Click().Text), "тупоугольный");
}

TEST_F(AnswerCheckTest, SolvedRowShowsItsPictureBesideTheNumber) {
    // Rows 1 to 9 stand 20 left of the number labels expected in the board layout test, as 314 -
    // 20 = 294 in row 1. Row 10 stands 30 left, 283 - 30 = 253.
    const std::int32_t lefts[] = {294, 170, 356, 356, 356, 387, 263, 418, 294, 253};
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(state.picture(r).Visible);
        Solve(r);
        EXPECT_TRUE(state.picture(r).Visible);
        EXPECT_EQ(state.picture(r).Left, lefts[r - 1]);
        EXPECT_EQ(state.SolvedCount, r);
    }
}

// Positions written straight into the state, as the letters the cells hold.
TEST(AnswerCheck, RowsThatDoNotSpellTheirAnswerStayUnsolved) {
    const Puzzle& puzzle = BuiltInPuzzle;
    const auto layout = ComputeBoardLayout(puzzle, 1020);
    const PlayState start = StartOfPlay(puzzle, layout);
    const std::pair<int, std::u32string_view> cases[] = {
        {1, U"пиф_гор"},  // a gap makes a shorter string
        {1, U"пифаго"},   // one letter short
        {1, U"пифагоп"},  // one letter wrong
        {8, U"уго"},
    };
    for (auto [r, letters] : cases) {
        // The row's first cell is one past the last cell of the row before; for row 1 that is 0 +
        // 1.
        PlayState state = WithLetters(start, layout.LastCellOfRow(r - 1) + 1, letters);
        EXPECT_FALSE(prover(state, puzzle, layout).has_value());
        EXPECT_FALSE(state.picture(r).Visible) << Utf8(letters);
        EXPECT_EQ(state.SolvedCount, 0) << Utf8(letters);
    }
    // The same route with the right letters solves the row, so the cases above fail for their
    // letters and not for the way they were set up.
    PlayState solved = WithLetters(start, 1, U"пифагор");
    prover(solved, puzzle, layout);
    EXPECT_TRUE(solved.picture(1).Visible);
    EXPECT_EQ(solved.SolvedCount, 1);
}

TEST_F(AnswerCheckTest, SpoiledRowLosesItsPictureButKeepsItsLeft) {
    Solve(10);
    EXPECT_TRUE(state.picture(10).Visible);
    pupil.TypeAt(FirstCell(game, 10) + 2, U"Z");  // spoils the row, advances
    EXPECT_FALSE(state.picture(10).Visible);
    EXPECT_EQ(state.picture(10).Left, 253);
    EXPECT_EQ(state.SolvedCount, 0);
    // Row 1 was never solved, so its picture still has the starting position, while row 10 keeps
    // the one it was given.
    EXPECT_EQ(state.picture(1).Left, DesignPictureLeft);
}

TEST_F(AnswerCheckTest, CompletionWithoutHints) {
    // The first nine rows must bring no message; only the tenth completes the crossword.
    for (int r = 1; r < RowCount; ++r) ASSERT_FALSE(Solve(r)) << r;
    const auto done = Solve(10);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(Utf8(done->Caption), "Готово!");
    EXPECT_EQ(Utf8(done->Text), "Отлично!");
    EXPECT_EQ(state.SolvedCount, 10);
}

TEST_F(AnswerCheckTest, CompletionAfterAHint) {
    // A single hint, taken before any letter is typed, is enough to change the final text.
    game.Button1Click();
    const auto last = SolveAll();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(Utf8(last->Caption), "Готово!");
    EXPECT_EQ(Utf8(last->Text), "С подсказкой и я бы сумел!");
}

TEST_F(AnswerCheckTest, EveryReleaseAfterCompletionShowsItAgain) {
    ASSERT_TRUE(SolveAll().has_value());
    // No letter has changed, so the message depends on the rows being solved at the release and
    // not on a new solution.
    EXPECT_TRUE(game.EdKeyUp().has_value()) << "a Shift or arrow release";
    EXPECT_TRUE(pupil.Type(U"п").has_value()) << "cell 1 retyped with its own letter";
    // The underscore breaks row 1 alone, which takes the count from 10 to 9 and stops the message.
    pupil.TypeAt(2, U"_");
    EXPECT_FALSE(game.EdKeyUp().has_value()) << "a spoiled row ends it";
    EXPECT_EQ(state.SolvedCount, 9);
}

TEST(AnswerCheckEmptyRow, UnusedRowsAreNeitherCheckedNorCounted) {
    // Row 2 has a clue but no answer, so it takes no cells and row 3 begins at cell 3. The
    // crossword is complete at two solved rows, as many as have answers.
    constexpr Puzzle twoRows{U"t", {{{U"аб", U"", 0}, {U"", U"Подсказки нет.", 0}, {U"ва", U"", 0}}}, 2};
    static_assert(IsWellFormed(twoRows));
    Game game{1020, twoRows};
    Pupil pupil{game};
    EXPECT_FALSE(pupil.TypeAt(1, U"аб").has_value());
    const auto done = pupil.TypeAt(3, U"ва");
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(game.state().SolvedCount, 2);
    EXPECT_FALSE(game.state().picture(2).Visible);
    game.EdClick(3);
    EXPECT_EQ(Utf8(game.Button1Click().Text), "ва");
}

}  // namespace
}  // namespace crossword
