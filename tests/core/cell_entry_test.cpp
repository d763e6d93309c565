/*
 * Plays key presses, clicks and whole-text replacements into a crossword game and checks what they
 * leave behind: the letters, the cell colours, the current cell and the cell the focus should go
 * to. One game is shared by the fixture's pupil and its state reference, so an expectation reads
 * what the events before it left. The current cell and the current colour are separate: typing
 * into a cell makes it CurCell, while the colour goes on to the cell the focus moves to. Key cells
 * keep their own colour throughout.
 */
#include "cell_entry.h"

#include <gtest/gtest.h>

#include <ostream>

#include "game.h"
#include "play.h"

namespace crossword {
namespace {

using testing::Letters;
using testing::Pupil;

class CellEntry : public ::testing::Test {
protected:
    // Must stay above pupil and state: members are initialised in the order they are declared, and
    // both of those take this game.
    Game game{1020};
    Pupil pupil{game};
    const PlayState& state = game.state();
    TColor color(int n) const { return state.cell(n).Color; }
};

TEST_F(CellEntry, StartColoursCellOneAndTheKeyColumn) {
    for (int n = 1; n <= state.CellCount(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(state.cell(n).empty());
        if (game.IsKeyCell(n))
            EXPECT_EQ(color(n), KeyCellColor);
        else
            EXPECT_EQ(color(n), n == 1 ? CurrentCellColor : clWindow);
    }
    // Cell 1 is coloured as current, yet no cell has been typed into or clicked, so CurCell is
    // still 0.
    EXPECT_EQ(state.CurCell, 0);
}

TEST_F(CellEntry, KeyCellThatIsCellOneKeepsTheKeyColour) {
    // One word of two letters with the key column at 1 puts the key cell on cell 1, where the two
    // colours compete.
    constexpr Puzzle keyFirst{U"t", {{{U"аб", U"", 0}}}, 1};
    Game g{1020, keyFirst};
    EXPECT_EQ(g.state().cell(1).Color, KeyCellColor);
    EXPECT_EQ(g.state().cell(2).Color, clWindow);
}

TEST_F(CellEntry, TypingALetterFillsTheCellAndMovesOn) {
    EXPECT_EQ(game.EdKeyPress(1, U'п'), 2);
    EXPECT_EQ(Letters(state, 1, 2), "п_");
    EXPECT_EQ(color(2), CurrentCellColor);
    // The return value and the colour point at cell 2, but the cell just typed into is the current
    // one.
    EXPECT_EQ(state.CurCell, 1);
}

struct KeyCase {
    const char* name;
    char32_t key;
    const char* held;  // what cell 2 holds afterwards, "_" for empty
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyIntoFilledCell : public CellEntry, public ::testing::WithParamInterface<KeyCase> {};

// Every key producing a character empties the cell, and only а..я refills it;
// the focus advances either way and the cell typed into keeps its colour.
TEST_P(KeyIntoFilledCell, EmptiesAdvancesAndKeepsOnlyLetters) {
    pupil.TypeAt(2, U"и");
    // TypeAt has moved the current colour on to cell 3. The click puts it back on cell 2, so the
    // expectation on cell 3 below tests this key press and not the earlier one.
    game.EdClick(2);
    const TColor before = color(2);
    EXPECT_EQ(game.EdKeyPress(2, GetParam().key), 3);
    EXPECT_EQ(Letters(state, 2, 2), GetParam().held);
    EXPECT_EQ(state.CurCell, 2);
    EXPECT_EQ(color(2), before);
    EXPECT_EQ(color(3), CurrentCellColor);
}

// The range а..я is 0x430 to 0x44F, so 0x42F and 0x450 are the codes just outside each end. The
// letter ё, 0x451, lies outside it as well and empties the cell as a digit does.
INSTANTIATE_TEST_SUITE_P(Keys, KeyIntoFilledCell,
                         ::testing::Values(KeyCase{"FirstLetter", U'а', "а"},
                                           KeyCase{"LastLetter", U'я', "я"}, KeyCase{"SameLetter", U'и', "и"},
                                           KeyCase{"Capital", U'П', "_"}, KeyCase{"Yo", U'ё', "_"},
                                           KeyCase{"CapitalYo", U'Ё', "_"}, KeyCase{"Digit", U'7', "_"},
                                           KeyCase{"Space", U' ', "_"}, KeyCase{"Latin", U'p', "_"},
                                           KeyCase{"Enter", U'\r', "_"}, KeyCase{"Escape", 27, "_"},
                                           KeyCase{"Backspace", BackspaceKey, "_"},
                                           KeyCase{"BeforeA", 0x42F, "_"}, KeyCase{"AfterYa", 0x450, "_"},
                                           KeyCase{"Emoji", 0x1F600, "_"}),
                         [](const auto& info) { return info.param.name; });

// The cell the focus moves to turns current whatever it holds: here one
// filled by a paste, which left it in its own colour.
TEST_F(CellEntry, AFilledCellThatTheFocusReachesTurnsCurrent) {
    game.ReplaceText(2, U"и");
    ASSERT_EQ(color(2), clWindow);
    EXPECT_EQ(game.EdKeyPress(1, U'п'), 2);
    EXPECT_EQ(color(2), CurrentCellColor);
    EXPECT_EQ(Letters(state, 1, 2), "пи");
}

TEST_F(CellEntry, LastCellWrapsToCellOne) {
    // The built-in crossword has 73 cells, so the cell after this one is cell 1.
    game.EdClick(73);
    EXPECT_EQ(game.EdKeyPress(73, U'а'), 1);
    EXPECT_EQ(color(1), CurrentCellColor);
    EXPECT_EQ(Letters(state, 73, 73), "а");

    constexpr Puzzle keyFirst{U"t", {{{U"аб", U"", 0}}}, 1};
    Game g{1020, keyFirst};
    EXPECT_EQ(g.EdKeyPress(2, U'б'), 1);
    EXPECT_EQ(g.state().cell(1).Color, KeyCellColor);
}

TEST_F(CellEntry, KeysNeverRecolourAKeyCell) {
    pupil.TypeAt(4, U"а");
    EXPECT_EQ(pupil.Focused(), 5);
    EXPECT_EQ(color(5), KeyCellColor);
    pupil.Type(U"гп_ё");  // into key cell 5 and past it
    EXPECT_EQ(color(5), KeyCellColor);
    game.EdClick(5);
    EXPECT_EQ(color(5), KeyCellColor);
    EXPECT_EQ(state.CurCell, 5);
}

TEST_F(CellEntry, ClickWhitensEmptyCellsAndColoursTheClickedOne) {
    pupil.Activate();
    pupil.Type(U"пи");  // cells 1, 2 filled and yellow, cell 3 yellow and empty
    EXPECT_EQ(color(3), CurrentCellColor);
    game.EdClick(10);
    EXPECT_EQ(color(1), CurrentCellColor) << "filled cells keep their colour";
    EXPECT_EQ(color(2), CurrentCellColor);
    EXPECT_EQ(color(3), clWhite) << "an empty yellow cell turns white";
    // Cell 9 was not typed into and is white as well, while key cell 16 is passed over.
    EXPECT_EQ(color(9), clWhite);
    EXPECT_EQ(color(16), KeyCellColor);
    EXPECT_EQ(color(10), CurrentCellColor);
    EXPECT_EQ(state.CurCell, 10);
    EXPECT_EQ(Letters(state, 1, 3), "пи_") << "a click changes no text";

    game.EdClick(1);  // a filled cell, clicked: yellow although it holds a letter
    EXPECT_EQ(color(1), CurrentCellColor);
    EXPECT_EQ(color(10), clWhite);
}

TEST_F(CellEntry, OtherTextChangesKeepAtMostOneLetter) {
    // The first character within а..я is kept and the rest is dropped: «Zб» skips Z and gives «б»,
    // while «ёЖ» has none and empties the cell.
    const std::pair<std::u32string_view, const char*> cases[] = {
        {U"", "_"},           {U"б", "б"},       {U"биссектриса", "б"},
        {U"Zб", "б"},         {U"ёЖ", "_"},      {U"\u05D0\u05D1в", "в"},
        {U"\U0001F600", "_"}, {U"е\u0301", "е"},
    };
    for (auto [text, held] : cases) {
        game.ReplaceText(8, text);
        EXPECT_EQ(Letters(state, 8, 8), held);
    }
    EXPECT_EQ(state.CurCell, 0) << "only typing and clicks choose the current cell";
    EXPECT_EQ(color(8), clWindow);
}

TEST_F(CellEntry, EventsForCellsThatDoNotExistAreIgnored) {
    // A copy, since state itself is a reference and would follow a change.
    const PlayState before = state;
    for (int n : {0, -1, 74, 150, 1 << 30}) {
        // 0 is no cell's number: it tells the caller to leave the focus where it is.
        EXPECT_EQ(game.EdKeyPress(n, U'а'), 0) << n;
        game.EdClick(n);
        game.ReplaceText(n, U"а");
    }
    EXPECT_EQ(state, before);
}

}  // namespace
}  // namespace crossword
