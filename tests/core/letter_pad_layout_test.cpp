/*
 * Checks the geometry of the on-screen letter pad and of the larger pad for names: which keys
 * there are, where they stand, and where the pad may be on the form. The keys are plain boxes, so
 * order, gaps and overlaps are compared as numbers without a window. The starting place is tested
 * against real boards, parsed from puzzle text and laid out as in play, because the pad must not
 * cover a row or a clue line.
 */
#include "letter_pad_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cell_entry.h"
#include "play.h"
#include "puzzle_file.h"

namespace crossword {
namespace {

using testing::Utf8;

// The keys' letters row by row, top row first, '|' between the rows.
std::string KeyRows() {
    std::u32string rows;
    // -1 means that no key has been seen yet, so no bar is put before the first row. A change of
    // Top begins a new row. The erase key is left out because it is as high as both rows.
    std::int32_t top = -1;
    for (const PadKey& key : LetterPadKeys()) {
        if (key.Key == BackspaceKey) continue;
        if (top != -1 && key.Place.Top != top) rows += U'|';
        top = key.Place.Top;
        rows += key.Key;
    }
    return Utf8(rows);
}

TEST(LetterPad, LettersStandInTwoAlphabeticalRowsWithTheEraseKeyAfterThem) {
    EXPECT_EQ(KeyRows(), "абвгдежзийклмноп|рстуфхцчшщъыьэюя");
    const auto keys = LetterPadKeys();
    // The loop ends before the last key, the erase key, which is checked by itself below. Where
    // Top changes, a new row begins and the gap rule does not apply.
    for (std::size_t i = 1; i < keys.size() - 1; ++i) {
        SCOPED_TRACE(i);
        const PadBox &before = keys[i - 1].Place, &key = keys[i].Place;
        if (key.Top == before.Top) {
            EXPECT_EQ(key.Left, before.Right() + 1);  // left to right, a gap of 1
        }
    }
    const PadKey& erase = keys.back();
    EXPECT_EQ(erase.Key, BackspaceKey);
    // Each row holds 16 letters, so key 15 ends the top row with «п» and key 16 begins the lower
    // one with «р».
    EXPECT_EQ(erase.Place.Left, keys[15].Place.Right() + 1) << "right of the top row";
    EXPECT_EQ(erase.Place.Top, keys[0].Place.Top);
    EXPECT_EQ(erase.Place.Bottom(), keys[16].Place.Bottom()) << "as high as both rows";
    for (const PadKey& key : keys) EXPECT_TRUE(IsEntryLetter(key.Key) || key.Key == BackspaceKey);
}

TEST(LetterPad, KeysAreFingerSizedApartAndInsideTheFrameRightOfTheHandle) {
    // The area left for keys: the border is taken off on both sides, the handle's width on the
    // left only.
    const PadBox inside{PadBorder + PadHandleWidth, PadBorder, PadWidth - 2 * PadBorder - PadHandleWidth,
                        PadHeight - 2 * PadBorder};
    const auto keys = LetterPadKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        const PadBox& key = keys[i].Place;
        EXPECT_GE(key.Width, 40);
        EXPECT_GE(key.Height, 40);
        EXPECT_GE(key.Left, inside.Left);
        EXPECT_GE(key.Top, inside.Top);
        EXPECT_LE(key.Right(), inside.Right());
        EXPECT_LE(key.Bottom(), inside.Bottom());
        // Overlap is the same seen from either box, so comparing with the earlier keys covers each
        // pair once.
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(key.Overlaps(keys[j].Place)) << j;
    }
}

// Every board stands in its ten row slots above the clue lines, whichever
// rows it uses and however wide it is: boards from the first used row to
// the last, narrow and as wide as a file may make them.
TEST(LetterPad, StartsBelowEveryRowSlotAndClueLineOfEveryBoard) {
    const PadBox pad = LetterPadStart;
    for (int r = 1; r <= RowCount; ++r)
        EXPECT_LE(ClueLineTop(r) + ClueLineHeight, pad.Top) << "clue line " << r;
    int boards = 0;
    for (int first = 1; first <= RowCount; ++first)
        for (int last = first; last <= RowCount; ++last)
            for (const char* word : {"[а]", "аааааааааааа[а]бббббббббббб"}) {
                SCOPED_TRACE(std::to_string(first) + ".." + std::to_string(last) + " " + word);
                std::string text = "title: Т\n";
                // Writes the first and the last row and none between: for 3..7 the step is 4,
                // giving rows 3 and 7. When both are the same row, the step of 1 ends the loop
                // after one line instead of repeating it for ever.
                for (int r = first; r <= last; r += std::max(1, last - first))
                    text += std::to_string(r) + ". " + word + " | В.\n";
                const auto parse = ParsePuzzleFile(text);
                ASSERT_TRUE(parse.Errors.empty()) << FormatFileErrors("f", parse.Errors);
                const BoardLayout layout = ComputeBoardLayout(parse.File.puzzle(), PlayingFormWidth);
                // The size is counted in bytes: «[а]» has 4, since the letter takes two, and makes
                // a board of 1 column. The long word has 12 + 1 + 12 letters and makes 25.
                EXPECT_EQ(layout.ColumnSpan, std::string(word).size() > 5 ? 25 : 1)
                    << "the widest a file may have";
                for (int r = 1; r <= RowCount; ++r) EXPECT_LE(layout.RowTop(r) + CellPitch, pad.Top) << r;
                ++boards;
            }
    // Ten rows give 55 pairs with first <= last, each tried with two words. The count shows that
    // no loop ended early.
    EXPECT_EQ(boards, 110);
}

TEST(LetterPad, StartsOnTheFormLeftOfTheHintButtonsPlace) {
    const PadBox pad = LetterPadStart;
    EXPECT_GE(pad.Left, 0);
    EXPECT_LE(pad.Right(), HintButtonLeftBesidePad - 10);
    // A pad that comes back unchanged was already wholly inside the form.
    EXPECT_EQ(KeepPadInside(pad, PlayingFormWidth, 764), pad) << "inside the 1024 x 768 screen's form";
}

TEST(LetterPad, DraggedPastAnEdgeStopsAtIt) {
    // The right and bottom limits are the form's size less the pad's. Where the form is smaller
    // than the pad that would be negative, and 0 wins, so the pad's left and top edges stay in
    // view.
    const struct {
        const char* name;
        PadBox asked;
        std::int32_t formWidth, formHeight;
        PadBox kept;
    } cases[] = {
        {"inside", {100, 200, PadWidth, PadHeight}, 1020, 764, {100, 200, PadWidth, PadHeight}},
        {"past the left and top", {-50, -1, PadWidth, PadHeight}, 1020, 764, {0, 0, PadWidth, PadHeight}},
        {"past the right and bottom",
         {900, 700, PadWidth, PadHeight},
         1020,
         764,
         {1020 - PadWidth, 764 - PadHeight, PadWidth, PadHeight}},
        {"a form smaller than the pad", {30, 30, PadWidth, PadHeight}, 600, 50, {0, 0, PadWidth, PadHeight}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepPadInside(c.asked, c.formWidth, c.formHeight), c.kept) << c.name;
}

TEST(LetterPad, TheNamesPadAddsARowOfYoDigitsHyphenAndSpace) {
    const auto keys = NamePadKeys();
    const auto letters = LetterPadKeys();
    for (int i = 0; i < 2 * PadLettersPerRow; ++i)
        EXPECT_EQ(keys[i].Key, letters[i].Key) << "the letters where the letter pad has them";
    std::u32string third;
    // The third row is picked out by its Top, two key pitches below the border. The erase key
    // starts in the first row and so is not taken in, although it reaches down beside this row.
    for (const PadKey& key : keys)
        if (key.Place.Top == PadBorder + 2 * PadKeyPitch) third += key.Key;
    EXPECT_EQ(third, U"ё0123456789- ");
    const PadBox inside{PadBorder + PadHandleWidth, PadBorder, PadWidth - 2 * PadBorder - PadHandleWidth,
                        NamePadHeight - 2 * PadBorder};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        const PadBox& key = keys[i].Place;
        EXPECT_GE(key.Width, PadKeySize);
        EXPECT_GE(key.Height, PadKeySize);
        EXPECT_TRUE(key.Left >= inside.Left && key.Top >= inside.Top && key.Right() <= inside.Right() &&
                    key.Bottom() <= inside.Bottom());
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(key.Overlaps(keys[j].Place)) << j;
    }
    EXPECT_EQ(keys.back().Key, BackspaceKey);
    EXPECT_EQ(keys.back().Place.Bottom(), inside.Bottom()) << "as high as the three rows";
}

}  // namespace
}  // namespace crossword
