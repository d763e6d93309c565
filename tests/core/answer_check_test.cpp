#include "answer_check.h"

#include <gtest/gtest.h>

#include "game.h"
#include "play.h"

namespace crossword {
namespace {

using testing::Type;
using testing::TypeAt;
using testing::Utf8;

class AnswerCheckTest : public ::testing::Test {
protected:
    Game game{1020};
    const AnswerCheck& check = game.check();
    int first(int r) const { return game.layout().LastCellOfRow(r - 1) + 1; }
    void Solve(int r) { TypeAt(game, first(r), BuiltInPuzzle.row(r).Answer); }
};

TEST_F(AnswerCheckTest, HintBeforeAnythingTypedIsRowOne) {
    const auto hint = game.Button1Click();
    EXPECT_EQ(Utf8(hint.Caption), "Подсказка");
    EXPECT_EQ(Utf8(hint.Text), "пифагор");
    EXPECT_EQ(check.HintCount(), 1);
    game.Button1Click();
    EXPECT_EQ(check.HintCount(), 2);
}

TEST_F(AnswerCheckTest, HintFollowsCurCellNotTheFocus) {
    TypeAt(game, 7, U"р");
    EXPECT_EQ(game.cells().FocusedCell(), 8);
    EXPECT_EQ(Utf8(game.Button1Click().Text), "пифагор");
    game.EdClick(8);
    EXPECT_EQ(Utf8(game.Button1Click().Text), "биссектриса");
    game.EdClick(73);
    EXPECT_EQ(Utf8(game.Button1Click().Text), "высота");
    game.EdClick(30);
    EXPECT_EQ(Utf8(game.Button1Click().Text), "тупоугольный");
}

TEST_F(AnswerCheckTest, SolvedRowShowsItsPictureBesideTheNumber) {
    const std::int32_t lefts[] = {294, 170, 356, 356, 356, 387, 263, 418, 294, 253};
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(check.PictureVisible(r));
        Solve(r);
        EXPECT_TRUE(check.PictureVisible(r));
        EXPECT_EQ(check.PictureLeft(r), lefts[r - 1]);
        EXPECT_EQ(check.SolvedCount(), r);
    }
}

TEST_F(AnswerCheckTest, RowsThatDoNotSpellTheirAnswerStayUnsolved) {
    // Typed from the row's first cell; '_' leaves a gap.
    const std::pair<int, std::u32string_view> cases[] = {
        {1, U"пиф_гор"},  // a gap makes a shorter string
        {1, U"пифаго"},   // one letter short
        {1, U"пифагоп"},  // one letter wrong
        {8, U"уго"},
    };
    for (auto [r, keys] : cases) {
        Game fresh{1020};
        TypeAt(fresh, fresh.layout().LastCellOfRow(r - 1) + 1, keys);
        EXPECT_FALSE(fresh.check().PictureVisible(r)) << Utf8(keys);
        EXPECT_EQ(fresh.check().SolvedCount(), 0);
    }
}

TEST_F(AnswerCheckTest, SpoiledRowLosesItsPictureButKeepsItsLeft) {
    Solve(10);
    EXPECT_TRUE(check.PictureVisible(10));
    TypeAt(game, first(10) + 2, U"Z");  // spoils the row, advances
    EXPECT_FALSE(check.PictureVisible(10));
    EXPECT_EQ(check.PictureLeft(10), 253);
    EXPECT_EQ(check.SolvedCount(), 0);
    EXPECT_EQ(check.PictureLeft(1), DesignPictureLeft);
}

void SolveAll(Game& game, std::optional<DialogMessage>& last) {
    for (int r = 1; r <= RowCount; ++r)
        last = TypeAt(game, game.layout().LastCellOfRow(r - 1) + 1, BuiltInPuzzle.row(r).Answer);
}

TEST_F(AnswerCheckTest, CompletionWithoutHints) {
    for (int r = 1; r < RowCount; ++r) ASSERT_FALSE(TypeAt(game, first(r), BuiltInPuzzle.row(r).Answer)) << r;
    const auto done = TypeAt(game, first(10), BuiltInPuzzle.row(10).Answer);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(Utf8(done->Caption), "Готово!");
    EXPECT_EQ(Utf8(done->Text), "Отлично!");
    EXPECT_EQ(check.SolvedCount(), 10);
}

TEST_F(AnswerCheckTest, CompletionAfterAHint) {
    game.Button1Click();
    std::optional<DialogMessage> last;
    SolveAll(game, last);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(Utf8(last->Caption), "Готово!");
    EXPECT_EQ(Utf8(last->Text), "С подсказкой и я бы сумел!");
}

TEST_F(AnswerCheckTest, EveryReleaseAfterCompletionShowsItAgain) {
    std::optional<DialogMessage> last;
    SolveAll(game, last);
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(game.EdKeyUp().has_value()) << "a Shift or arrow release";
    EXPECT_TRUE(Type(game, U"п").has_value()) << "cell 1 retyped with its own letter";
    TypeAt(game, 2, U"_");
    EXPECT_FALSE(game.EdKeyUp().has_value()) << "a spoiled row ends it";
    EXPECT_EQ(check.SolvedCount(), 9);
}

TEST(AnswerCheckEmptyRow, UnusedRowsAreNeitherCheckedNorCounted) {
    constexpr Puzzle twoRows{U"t", {{{U"аб", U"", 0}, {U"", U"Подсказки нет.", 0}, {U"ва", U"", 0}}}, 2};
    static_assert(IsWellFormed(twoRows));
    Game game{1020, twoRows};
    EXPECT_FALSE(TypeAt(game, 1, U"аб").has_value());
    const auto done = TypeAt(game, 3, U"ва");
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(game.check().SolvedCount(), 2);
    EXPECT_FALSE(game.check().PictureVisible(2));
    game.EdClick(3);
    EXPECT_EQ(Utf8(game.Button1Click().Text), "ва");
}

}  // namespace
}  // namespace crossword
