/*
 * Checks the crossword rules on the built-in puzzle and on small puzzles made to break them. A
 * row's key cell is the key column minus the row's offset, and it has to fall within the answer.
 * CheckRules hands its findings to a callback one by one, while the yes-or-no checks run at
 * compile time, so a failure there stops the build.
 */
#include "puzzle.h"

#include <gtest/gtest.h>

#include <vector>

#include "board_layout.h"

namespace crossword {
namespace {

TEST(Puzzle, KeyCellsSpellTheKeywordColumn) {
    const auto layout = ComputeBoardLayout(BuiltInPuzzle, 1020);
    // Key cells counted from 1 within each word, then across the whole board. Row 2's is 9 in its
    // word and 16 on the board, so row 1 has to end at cell 7.
    const int inRow[] = {5, 9, 3, 3, 3, 2, 6, 1, 5, 6};
    const int global[] = {5, 16, 21, 33, 40, 44, 55, 57, 65, 73};
    std::u32string keyword;
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(BuiltInPuzzle.keyCellInRow(r), inRow[r - 1]);
        EXPECT_EQ(layout.LastCellOfRow(r - 1) + inRow[r - 1], global[r - 1]);
        keyword += BuiltInPuzzle.row(r).Answer[static_cast<std::size_t>(inRow[r - 1] - 1)];
    }
    EXPECT_TRUE(keyword == U"гипотенуза");
}

TEST(Puzzle, WellFormednessChecksRejectBrokenCrosswords) {
    // Key column 3 less offset 0 is cell 3, one past a two-letter answer.
    constexpr Puzzle keyOutside{U"t", {{{U"аб", U"", 0}}}, 3};
    constexpr Puzzle noRows{U"t", {}, 1};
    constexpr Puzzle capital{U"t", {{{U"Аб", U"", 0}}}, 1};
    constexpr Puzzle yo{U"t", {{{U"ёж", U"", 0}}}, 1};
    static_assert(!KeyCellsInsideWords(keyOutside) && !HasUsedRow(noRows));
    static_assert(!AnswersAreTypable(capital) && !AnswersAreTypable(yo));
    static_assert(IsWellFormed(BuiltInPuzzle));
    SUCCEED();
}

TEST(Puzzle, CheckRulesNamesEveryBreakWithItsRowAndLetter) {
    constexpr Puzzle broken{U"t", {{{U"аб", U"", 0}, {U"вЁгz", U"", -1}}}, 3};
    struct Break {
        Rule rule;
        int row;
        std::size_t letter;
    };
    std::vector<Break> found;
    CheckRules(broken, [&](const RuleBreak& b) { found.push_back({b.Broken, b.Row, b.Letter}); });
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].rule, Rule::KeyCellInsideWord);
    EXPECT_EQ(found[0].row, 1);
    EXPECT_EQ(found[1].rule, Rule::OffsetNonNegative);
    EXPECT_EQ(found[1].row, 2);
    EXPECT_EQ(found[2].rule, Rule::AnswerTypable);
    // Letter counts from 0: in вЁгz, 1 is Ё and 3 is z.
    EXPECT_EQ(found[2].letter, 1u);
    EXPECT_EQ(found[3].rule, Rule::AnswerTypable);
    EXPECT_EQ(found[3].letter, 3u);
    // Row 2's key cell is its fourth letter (3 - (-1)): inside the word.
    static_assert(!IsWellFormed(broken) && !OffsetsNonNegative(broken) && HasUsedRow(broken));
}

}  // namespace
}  // namespace crossword
