/*
 * Checks how an attempt's record grows as a game is played. A game and its log are built from the
 * same puzzle, the pupil's typing changes the game, and the log is then handed the game's state
 * with the seconds gone by. Its calls return true when the record has changed, which the tests
 * check at each step beside the record itself. Once solved or ended, a record stays as it is.
 */
#include "attempt_log.h"

#include <gtest/gtest.h>

#include "play.h"
#include "puzzle_file.h"

namespace crossword {
namespace {

using testing::FirstCell;
using testing::Pupil;

// Rows 1 and 3 used, row 2 left empty, nothing below row 3.
constexpr std::string_view GapFile = "title: Урок\n1. [к]от | Зверь.\n3. [п]ес | Друг.\n";

// Who plays and when, with Rows and Seconds filled with values the log must throw away: a row
// solved at 7 s and 99 seconds played.
ResultRecord Identity() {
    ResultRecord identity;
    identity.Pupil = "Анна";
    identity.Class = "5Б";
    identity.StartedAt = 1798877700;
    identity.Rows = {{7, true}};  // made anew from the puzzle
    identity.Seconds = 99;
    return identity;
}

// Three rows come out, not ten: the file's last used row is the third. The empty second row keeps
// its place, with its last field false. -1 stands for not solved.
TEST(AttemptLog, RowsDownToTheLastUsedOneWithEmptyRowsUnused) {
    const auto parse = ParsePuzzleFile(GapFile);
    ASSERT_TRUE(parse.Errors.empty());
    const AttemptLog log(Identity(), parse.File.puzzle());
    EXPECT_EQ(log.Record().Rows,
              (std::vector<RowResult>{{-1, false, true}, {-1, false, false}, {-1, false, true}}));
    EXPECT_EQ(log.Record().Ending, AttemptEnding::Playing);
    EXPECT_EQ(log.Record().Seconds, 0);
    EXPECT_EQ(AttemptLog(Identity(), BuiltInPuzzle).Record().Rows.size(), 10u);
}

TEST(AttemptLog, EachRowKeepsWhenItWasFirstSolvedAndWhetherItsHintShowed) {
    const auto parse = ParsePuzzleFile(GapFile);
    Game game(PlayingFormWidth, parse.File.puzzle());
    Pupil pupil(game);
    AttemptLog log(Identity(), parse.File.puzzle());

    // Two letters of three, so row 3 isn't solved yet.
    pupil.TypeAt(FirstCell(game, 3), U"пе");
    EXPECT_FALSE(log.Checked(game.state(), 5, 0)) << "nothing solved yet";
    game.Button1Click();
    EXPECT_TRUE(log.HintShown(game.state(), game.layout(), 8)) << "the hint of row 3, where the cursor is";
    EXPECT_FALSE(log.HintShown(game.state(), game.layout(), 9)) << "shown before";
    // Typing goes on from the cursor, so "с" completes "пес" and the row is solved at 12 s.
    pupil.Type(U"с");
    EXPECT_TRUE(log.Checked(game.state(), 12, 0));

    // Row 3 broken and mended: it was solved at 12 s.
    pupil.TypeAt(FirstCell(game, 3), U"т");
    EXPECT_FALSE(log.Checked(game.state(), 15, 0));
    pupil.TypeAt(FirstCell(game, 3), U"п");
    EXPECT_FALSE(log.Checked(game.state(), 16, 0));
    EXPECT_EQ(log.Record().Rows[2], (RowResult{12, true, true}));
    EXPECT_EQ(log.Record().Ending, AttemptEnding::Playing);

    // Row 1 was the last used row left. The crossword is solved at 30 s though row 2 keeps its -1,
    // as an empty row isn't waited for.
    pupil.TypeAt(FirstCell(game, 1), U"кот");
    EXPECT_TRUE(log.Checked(game.state(), 30, 1798877730));
    EXPECT_EQ(log.Record().Rows,
              (std::vector<RowResult>{{30, false, true}, {-1, false, false}, {12, true, true}}));
    EXPECT_EQ(log.Record().Ending, AttemptEnding::Solved);
    EXPECT_EQ(log.Record().EndedAt, 1798877730);
    EXPECT_EQ(log.Record().Seconds, 30);

    // Solved stays solved, with its time, whatever comes after.
    game.Button1Click();
    EXPECT_FALSE(log.HintShown(game.state(), game.layout(), 40));
    EXPECT_FALSE(log.End(50, 1798877750));
    EXPECT_EQ(log.Record().Seconds, 30);
    EXPECT_EQ(log.Record().EndedAt, 1798877730);
    EXPECT_TRUE(ReadRecord(RecordText(log.Record())).Record);
}

// The second End comes five seconds later and must change neither the time nor the seconds.
TEST(AttemptLog, AnAttemptLeftUnsolvedEndsBefore) {
    Game game(PlayingFormWidth);
    AttemptLog log(Identity(), BuiltInPuzzle);
    game.Button1Click();  // no cell typed in yet: row 1's hint
    EXPECT_TRUE(log.HintShown(game.state(), game.layout(), 3));
    EXPECT_TRUE(log.End(20, 1798877720));
    EXPECT_FALSE(log.End(25, 1798877725)) << "ended once";
    EXPECT_EQ(log.Record().Ending, AttemptEnding::EndedBefore);
    EXPECT_EQ(log.Record().EndedAt, 1798877720);
    EXPECT_EQ(log.Record().Seconds, 20);
    EXPECT_EQ(log.Record().Rows[0], (RowResult{-1, true, true}));
    EXPECT_FALSE(log.Checked(game.state(), 30, 0)) << "nothing is solved after the end";
}

}  // namespace
}  // namespace crossword
