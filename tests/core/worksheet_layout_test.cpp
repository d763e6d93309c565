/*
 * Lays out crosswords as a worksheet and an answer key and checks where the cells, lines and texts
 * land. FixedPitch stands in for real fonts, so that text widths follow from letter counts alone.
 * ExpectSoundSheet holds the rules for a complete sheet and calls ExpectNothingOverlaps and
 * ExpectKeywordBoxes for both of its pages; other tests change one thing, such as the clue length
 * or the column offsets, and check what follows from it. Places are in millimetres from the top
 * left corner, with y growing downwards.
 */
#include "worksheet_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "board_layout.h"
#include "play.h"
#include "puzzle_file.h"

namespace crossword {
namespace {

using testing::Utf8;

// Every character half an em wide; serif and bold alike.
class FixedPitch : public SheetMeasure {
public:
    // The view holds one element per character, so Cyrillic counts the same as Latin: four letters
    // at size 10 are 20 wide.
    double Width(SheetFont, double size, std::u32string_view text) const override {
        return 0.5 * size * static_cast<double>(text.size());
    }
    double Ascent(SheetFont, double size) const override { return 0.9 * size; }
    double CapHeight(SheetFont, double size) const override { return 0.7 * size; }
};

// Absorbs the rounding of sums of cell sizes and margins; far too small to hide a misplaced part.
constexpr double Tolerance = 1e-6;

// Parse errors are reported with EXPECT because ASSERT cannot be used in a function that returns a
// value; the caller gets the parsed file either way.
PuzzleFile Board(const std::string& name) {
    std::ifstream in(BOARDS_DIR "/" + name + ".crossword", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto parse = ParsePuzzleFile(bytes.str());
    EXPECT_TRUE(parse.Errors.empty()) << name << ": " << FormatFileErrors(name, parse.Errors);
    return parse.File;
}

// The pointers lead into page.Texts and keep its order, so the page must outlive them and its
// texts must not change meanwhile.
std::vector<const SheetText*> Texts(const SheetPage& page, SheetRole role) {
    std::vector<const SheetText*> found;
    for (const auto& t : page.Texts)
        if (t.Role == role) found.push_back(&t);
    return found;
}

// No texts at all and a single empty text both give an empty string; a test that must tell them
// apart looks at the vector itself.
std::string Joined(const std::vector<const SheetText*>& texts) {
    std::string joined;
    for (const auto* t : texts) joined += (joined.empty() ? "" : "|") + Utf8(t->Text);
    return joined;
}

// Tests a single point. To check a whole text, callers pass its left end on the baseline and then
// its right end higher up.
bool Inside(const SheetRect& box, double left, double baseline) {
    return left >= box.Left - Tolerance && left <= box.Left + box.Width && baseline >= box.Top &&
           baseline <= box.Top + box.Height + Tolerance;
}

SheetRect BoardBox(const SheetPage& page) {
    // The edges start at the opposite sides of the sheet, so the first cell replaces all four.
    // Without cells the box would have a negative size, so the page needs at least one.
    double left = SheetWidth, top = SheetHeight, right = 0, bottom = 0;
    for (const auto& c : page.Cells) {
        left = std::min(left, c.Box.Left), top = std::min(top, c.Box.Top);
        right = std::max(right, c.Box.Left + c.Box.Width),
        bottom = std::max(bottom, c.Box.Top + c.Box.Height);
    }
    return {left, top, right - left, bottom - top};
}

// Written in one piece, though the layout may break it into lines; the check joins the lines with
// spaces before comparing.
constexpr std::string_view TaskText =
    "Впишите ответы в строки. В выделенном столбце получится ключевое слово.";

std::u32string Capitals(std::u32string_view word) {
    std::u32string capitals;
    // Capitals lie a fixed 32 code points below the small letters from а to я: к, U+043A, becomes
    // К, U+041A. The letter ё is outside that run, so words must have it folded to е beforehand.
    for (char32_t letter : word) capitals += letter - (U'а' - U'А');
    return capitals;
}

bool Overlap(const SheetRect& a, const SheetRect& b) {
    // Shared edges are no overlap: boxes from 0 to 10 and from 10 to 20 only touch, and the
    // tolerance keeps a rounding error from turning that into a failure.
    return a.Left < b.Left + b.Width - Tolerance && b.Left < a.Left + a.Width - Tolerance &&
           a.Top < b.Top + b.Height - Tolerance && b.Top < a.Top + a.Height - Tolerance;
}

// What a text covers, its descent a quarter of an em.
SheetRect Extent(const SheetText& t) {
    // A text is placed by its baseline, so its top is the ascent above that. Size 10 on baseline
    // 50 covers 41 to 52.5: 9 of ascent and 2.5 of descent.
    const double ascent = FixedPitch{}.Ascent(t.Font, t.Size);
    return {t.Left, t.Baseline - ascent, t.Width, ascent + 0.25 * t.Size};
}

// The board, the row of keyword boxes, each line and each text of the page
// (the texts in cells and boxes belong to them) stand apart from each other.
void ExpectNothingOverlaps(const SheetPage& page) {
    std::vector<std::pair<std::string, SheetRect>> parts;
    if (!page.Cells.empty()) parts.emplace_back("the board", BoardBox(page));
    // The boxes count as one rectangle from the first to the last, since neighbours share an edge.
    // This relies on their standing in one row, which ExpectKeywordBoxes checks.
    if (!page.KeywordBoxes.empty()) {
        const SheetRect& first = page.KeywordBoxes.front();
        const SheetRect& last = page.KeywordBoxes.back();
        parts.emplace_back(
            "the keyword's boxes",
            SheetRect{first.Left, first.Top, last.Left + last.Width - first.Left, first.Height});
    }
    // A rule has only a height Y, so it gets a thin rectangle centred on it; one without area
    // could never overlap anything.
    for (const auto& rule : page.Rules)
        parts.emplace_back("a line to write on",
                           SheetRect{rule.Left, rule.Y - RuleWidth / 2, rule.Right - rule.Left, RuleWidth});
    for (const auto& t : page.Texts)
        if (t.Role != SheetRole::CellNumber && t.Role != SheetRole::Letter && t.Role != SheetRole::Keyword)
            parts.emplace_back(Utf8(t.Text), Extent(t));
    // Starting j after i compares each pair once and no part with itself.
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
                << "«" << parts[i].first << "» and «" << parts[j].first << "»";
}

// The row under the board: «Ключевое слово:», then one box a letter, side by
// side in the text column, the label beside the first; on the answer key
// each box holds its letter as a capital, on the worksheet none.
void ExpectKeywordBoxes(const Puzzle& puzzle, const SheetPage& page, bool filled) {
    const std::u32string keyword = Keyword(puzzle);
    // Guards the indexing below. A failed ASSERT leaves only this function; the caller goes on
    // with its other checks.
    ASSERT_EQ(page.KeywordBoxes.size(), keyword.size());
    // Found by its text, because on the worksheet the name and class labels have the same role.
    const auto label = std::find_if(page.Texts.begin(), page.Texts.end(),
                                    [](const SheetText& t) { return Utf8(t.Text) == "Ключевое слово:"; });
    ASSERT_NE(label, page.Texts.end());
    EXPECT_EQ(label->Role, SheetRole::Label);
    const SheetRect board = BoardBox(page);
    // The last heading is taken as the one over the list, so the page must have at least one.
    const auto heading = Texts(page, SheetRole::Heading).back();
    for (std::size_t i = 0; i < page.KeywordBoxes.size(); ++i) {
        const SheetRect& box = page.KeywordBoxes[i];
        EXPECT_NEAR(box.Width, KeywordBoxSize, Tolerance);
        EXPECT_NEAR(box.Height, KeywordBoxSize, Tolerance);
        EXPECT_NEAR(box.Top, page.KeywordBoxes.front().Top, Tolerance) << "one row";
        if (i > 0) {
            EXPECT_NEAR(box.Left, page.KeywordBoxes[i - 1].Left + KeywordBoxSize, Tolerance) << i;
        }
        EXPECT_GE(box.Left, SheetMargin - Tolerance);
        EXPECT_LE(box.Left + box.Width, SheetWidth - SheetMargin + Tolerance);
        EXPECT_GT(box.Top, board.Top + board.Height) << "under the board";
        // Subtracting the whole size, not the ascent of 0.9 of it, makes the box clear the
        // heading's top with a little to spare.
        EXPECT_LT(box.Top + box.Height, heading->Baseline - heading->Size) << "over the list";
    }
    const SheetRect& first = page.KeywordBoxes.front();
    EXPECT_LT(label->Left + label->Width, first.Left);
    // The point takes its x from the box itself, so only the height of the baseline is tested
    // here.
    EXPECT_TRUE(Inside(first, first.Left, label->Baseline)) << "the label on the boxes' line";

    const auto letters = Texts(page, SheetRole::Keyword);
    if (!filled) {
        EXPECT_TRUE(letters.empty()) << "the pupils' boxes are empty";
        return;
    }
    ASSERT_EQ(letters.size(), keyword.size());
    const std::u32string capitals = Capitals(keyword);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const SheetRect& box = page.KeywordBoxes[i];
        EXPECT_EQ(letters[i]->Text, capitals.substr(i, 1));
        EXPECT_TRUE(Inside(box, letters[i]->Left, letters[i]->Baseline));
        // The upper right corner of the letter, a full size above the baseline; with the lower
        // left corner above it, this shows that the whole capital lies in its box.
        EXPECT_TRUE(
            Inside(box, letters[i]->Left + letters[i]->Width, letters[i]->Baseline - letters[i]->Size));
    }
}

// What every sheet must be, whatever its crossword.
void ExpectSoundSheet(const Puzzle& puzzle, std::u32string_view credit, const WorksheetLayout& sheet) {
    EXPECT_TRUE(sheet.FitsSheet);
    EXPECT_GE(sheet.CellSize, MinCellSize - Tolerance);
    EXPECT_LE(sheet.CellSize, MaxCellSize + Tolerance);
    // Only the counts of cells and words are taken from the playing form's layout, as an
    // independent measure of what the sheet must hold.
    const BoardLayout board = ComputeBoardLayout(puzzle, PlayingFormWidth);

    for (const SheetPage* page : {&sheet.Worksheet, &sheet.AnswerKey}) {
        SCOPED_TRACE(page == &sheet.Worksheet ? "worksheet" : "answer key");
        ASSERT_EQ(page->Cells.size(), static_cast<std::size_t>(board.CellCount));
        const SheetRect box = BoardBox(*page);
        // The board has side margins of its own, narrower than SheetMargin, so the widest boards
        // may reach past the text column.
        EXPECT_GE(box.Left, BoardSideMargin - Tolerance);
        EXPECT_LE(box.Left + box.Width, SheetWidth - BoardSideMargin + Tolerance);
        EXPECT_NEAR(box.Left, SheetWidth - box.Left - box.Width, Tolerance) << "centred";
        EXPECT_LE(page->Bottom, SheetHeight - SheetMargin + Tolerance);
        for (const auto& t : page->Texts) {
            // Numbers and letters in cells go wherever the board goes, beyond the text margins
            // too; they are checked against their cells instead.
            if (t.Role == SheetRole::CellNumber || t.Role == SheetRole::Letter) continue;
            SCOPED_TRACE(Utf8(t.Text));
            EXPECT_GE(t.Left, SheetMargin - Tolerance);
            EXPECT_LE(t.Left + t.Width, SheetWidth - SheetMargin + Tolerance);
            EXPECT_GE(t.Baseline - FixedPitch{}.Ascent(t.Font, t.Size), SheetMargin - Tolerance);
        }
        ExpectNothingOverlaps(*page);
        ExpectKeywordBoxes(puzzle, *page, page == &sheet.AnswerKey);
        // Each row in its own slot, one cell high, so that an unused row is a gap;
        // the key cells in one column.
        std::map<int, double> rowTops;
        std::vector<double> keyLefts;
        for (const auto& c : page->Cells) {
            EXPECT_NEAR(c.Box.Width, sheet.CellSize, Tolerance);
            EXPECT_NEAR(c.Box.Height, sheet.CellSize, Tolerance);
            // emplace leaves an existing entry alone, so the map keeps the top of the row's first
            // cell and the later cells are compared with that.
            rowTops.emplace(c.Row, c.Box.Top);
            EXPECT_NEAR(c.Box.Top, rowTops[c.Row], Tolerance);
            if (c.Key) keyLefts.push_back(c.Box.Left);
        }
        // The map is ordered by row number, so neighbours in it are successive used rows: rows 3
        // and 5 must be two cells apart. The loop needs at least one row, which is why a crossword
        // without rows has a test of its own.
        for (auto it = rowTops.begin(); std::next(it) != rowTops.end(); ++it)
            EXPECT_NEAR(std::next(it)->second - it->second,
                        (std::next(it)->first - it->first) * sheet.CellSize, Tolerance);
        // Each word crosses the key column once, so there are as many key cells as words.
        EXPECT_EQ(keyLefts.size(), static_cast<std::size_t>(board.WordCount));
        for (double left : keyLefts) EXPECT_NEAR(left, keyLefts.front(), Tolerance);

        // Each used row's number in its first cell, from the top down.
        std::string numbers, expected;
        // The space after each number keeps them apart, so that 1 followed by 0 cannot pass for
        // 10.
        for (const auto* t : Texts(*page, SheetRole::CellNumber)) numbers += Utf8(t->Text) + " ";
        for (int r = 1; r <= RowCount; ++r)
            if (puzzle.used(r)) expected += std::to_string(r) + " ";
        EXPECT_EQ(numbers, expected);
        for (const auto* t : Texts(*page, SheetRole::CellNumber)) {
            // Leads from the printed number back to the first cell of that row; Index counts from
            // 1.
            const auto first = std::find_if(page->Cells.begin(), page->Cells.end(), [&](const SheetCell& c) {
                return std::to_string(c.Row) == Utf8(t->Text) && c.Index == 1;
            });
            ASSERT_NE(first, page->Cells.end());
            EXPECT_TRUE(Inside(first->Box, t->Left, t->Baseline));
            EXPECT_TRUE(Inside(first->Box, t->Left + t->Width, t->Baseline - t->Size / 2));
        }
    }

    const SheetPage& worksheet = sheet.Worksheet;
    EXPECT_EQ(Joined(Texts(worksheet, SheetRole::Title)), Utf8(puzzle.Title));
    // With no credit both sides are empty, so the same check covers sheets with and without one.
    EXPECT_EQ(Joined(Texts(worksheet, SheetRole::Credit)), Utf8(credit));
    EXPECT_TRUE(Texts(worksheet, SheetRole::Letter).empty()) << "the pupils' board is empty";
    EXPECT_TRUE(worksheet.KeyFrames.empty());
    // ASSERT, because Rules[0], the line for the name, is read below.
    ASSERT_EQ(worksheet.Rules.size(), 2u);
    EXPECT_EQ(Joined(Texts(worksheet, SheetRole::Label)), "Фамилия, имя|Класс|Ключевое слово:");
    const SheetRect boardBox = BoardBox(worksheet);
    EXPECT_LT(worksheet.Rules[0].Y, boardBox.Top);
    // The task between the name line and the board.
    const auto task = Texts(worksheet, SheetRole::Task);
    ASSERT_FALSE(task.empty());
    std::string taskText;
    for (const auto* line : task) taskText += (taskText.empty() ? "" : " ") + Utf8(line->Text);
    EXPECT_EQ(taskText, TaskText);
    // The top of the first task line must be under the name line, and the baseline of the last one
    // above the board.
    EXPECT_GT(task.front()->Baseline - task.front()->Size, worksheet.Rules[0].Y);
    EXPECT_LT(task.back()->Baseline, boardBox.Top);
    EXPECT_TRUE(Texts(sheet.AnswerKey, SheetRole::Task).empty());
    const auto heading = Texts(worksheet, SheetRole::Heading);
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(Utf8(heading[0]->Text), "по горизонтали");
    EXPECT_GT(heading[0]->Baseline - heading[0]->Size, boardBox.Top + boardBox.Height);

    // Every clue under its number, in row order, its lines wrapped beside the numbers.
    std::string clues, expected;
    for (int r = 1; r <= RowCount; ++r)
        if (!puzzle.row(r).Clue.empty())
            expected += std::to_string(r) + ". " + Utf8(puzzle.row(r).Clue) + "\n";
    double lastBaseline = 0;
    for (const auto& t : worksheet.Texts) {
        // Rebuilds the list from the page: a number starts a new line and each piece of its clue
        // follows after a space. Texts «1.», «Домашний» and «зверь.» give «1. Домашний зверь.», so
        // a wrapped clue equals the unbroken one, and a lost or misplaced piece shows.
        if (t.Role == SheetRole::ClueNumber) clues += (clues.empty() ? "" : "\n") + Utf8(t.Text);
        if (t.Role == SheetRole::Clue) clues += " " + Utf8(t.Text);
        if (t.Role != SheetRole::ClueNumber && t.Role != SheetRole::Clue) continue;
        EXPECT_GT(t.Baseline, heading[0]->Baseline);
        // Equal baselines are allowed, since a number and the first line of its clue may share
        // one; going back up is not.
        EXPECT_GE(t.Baseline, lastBaseline - Tolerance);
        lastBaseline = t.Baseline;
    }
    // The last clue has no line break after it yet, while the expected text ends each clue with
    // one.
    EXPECT_EQ(clues + "\n", expected);
    const auto numbers = Texts(worksheet, SheetRole::ClueNumber);
    // The numbers are aligned on their right ends, so «9.» and «10.» finish at the same place and
    // the clues can start in one column.
    for (const auto* n : numbers)
        EXPECT_NEAR(n->Left + n->Width, numbers[0]->Left + numbers[0]->Width, Tolerance);
    for (const auto* line : Texts(worksheet, SheetRole::Clue))
        EXPECT_GT(line->Left, numbers[0]->Left + numbers[0]->Width);

    // The answer key: every letter in its cell, as a capital; the key column framed.
    const SheetPage& key = sheet.AnswerKey;
    const auto letters = Texts(key, SheetRole::Letter);
    // Letters and cells are paired by index below, which needs equal counts and the same order in
    // both lists.
    ASSERT_EQ(letters.size(), key.Cells.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const SheetCell& c = key.Cells[i];
        // Index counts from 1, the letters of the answer from 0.
        const char32_t letter = puzzle.row(c.Row).Answer[static_cast<std::size_t>(c.Index - 1)];
        EXPECT_EQ(letters[i]->Text, std::u32string(1, letter - (U'а' - U'А')));
        EXPECT_TRUE(Inside(c.Box, letters[i]->Left, letters[i]->Baseline));
        EXPECT_TRUE(
            Inside(c.Box, letters[i]->Left + letters[i]->Width, letters[i]->Baseline - letters[i]->Size));
    }
    // One frame may span several rows, so the heights are added up instead of counting frames:
    // rows 2-3, 5 and 8-9 give 2 + 1 + 2 = 5 cells.
    double framed = 0;
    for (const auto& f : key.KeyFrames) framed += f.Height;
    EXPECT_NEAR(framed, board.WordCount * sheet.CellSize, Tolerance);
    for (const auto& c : key.Cells) {
        if (!c.Key) continue;
        // The point is halfway down the cell's left edge, away from the frame's top and bottom,
        // where rounding could decide the result.
        EXPECT_TRUE(std::any_of(key.KeyFrames.begin(), key.KeyFrames.end(), [&](const SheetRect& f) {
            return Inside(f, c.Box.Left, c.Box.Top + c.Box.Height / 2);
        }));
    }
    std::string answers, expectedAnswers;
    // The list gives the answers in small letters, as the puzzle stores them, unlike the capitals
    // on the board.
    for (const auto* t : Texts(key, SheetRole::Answer)) answers += Utf8(t->Text) + " ";
    for (int r = 1; r <= RowCount; ++r)
        if (puzzle.used(r)) expectedAnswers += Utf8(puzzle.row(r).Answer) + " ";
    EXPECT_EQ(answers, expectedAnswers);
}

TEST(WorksheetLayout, EveryBoardFitsItsSheet) {
    const char* files[] = {"gaps", "widest", "single-row"};
    {
        // In a block of its own, so that this trace ends before the board files are checked.
        SCOPED_TRACE("built-in");
        ExpectSoundSheet(BuiltInPuzzle, U"Учитель", LayOutWorksheet(BuiltInPuzzle, U"Учитель", FixedPitch{}));
    }
    for (const char* name : files) {
        SCOPED_TRACE(name);
        const PuzzleFile file = Board(name);
        const std::u32string credit = file.Credit().value_or(U"");
        ExpectSoundSheet(file.puzzle(), credit, LayOutWorksheet(file.puzzle(), credit, FixedPitch{}));
    }
}

TEST(WorksheetLayout, CellsAsLargeAsFitAtLeastMinCellSize) {
    // The widest board a file may have reaches past the text column to 8 mm cells.
    const auto widest = LayOutWorksheet(Board("widest").puzzle(), U"", FixedPitch{});
    // 25 columns of 8 mm make 200 mm, more than the 180 mm of the text column, yet the cells
    // shrink no further.
    EXPECT_NEAR(widest.CellSize, MinCellSize, Tolerance);
    EXPECT_GT(BoardBox(widest.Worksheet).Width, SheetWidth - 2 * SheetMargin);
    // The built-in one fills the text column: 18 columns of 10 mm.
    const auto builtIn = LayOutWorksheet(BuiltInPuzzle, U"", FixedPitch{});
    EXPECT_NEAR(builtIn.CellSize, 10, Tolerance);
    // A short word gets cells no larger than MaxCellSize.
    const auto single = LayOutWorksheet(Board("single-row").puzzle(), U"", FixedPitch{});
    EXPECT_NEAR(single.CellSize, MaxCellSize, Tolerance);
}

TEST(WorksheetLayout, WidestFileBoardIsTheWidestTheRulesAllow) {
    const PuzzleFile file = Board("widest");
    const Puzzle& widest = file.puzzle();
    EXPECT_EQ(ComputeBoardLayout(widest, PlayingFormWidth).ColumnSpan, 25);
    EXPECT_EQ(ComputeBoardLayout(widest, PlayingFormWidth).CellCount, MaxCells);
    EXPECT_EQ(ColumnsBeyondPlayingArea(widest), 0);
    // One letter more at either end of the board is a column too many.
    Puzzle wider = widest;
    // Row 2 ends in the last column, so one more letter needs a 26th. row() counts from 1 and Rows
    // from 0, so row(2) is Rows[1].
    const std::u32string longer = std::u32string(wider.row(2).Answer) + U"а";
    wider.Rows[1].Answer = longer;
    EXPECT_EQ(ColumnsBeyondPlayingArea(wider), 1);
    wider = widest;
    // A letter before row 1 needs a column to the left of the board. Offsets cannot make room
    // there, so the key column and all rows move right by one, and row 1 then goes back to 0 to
    // start with its new letter. Its key letter, now one place later in the word, still stands in
    // the key column.
    const std::u32string earlier = U"а" + std::u32string(wider.row(1).Answer);
    wider.Rows[0].Answer = earlier;
    ++wider.KeyColumn;
    for (auto& row : wider.Rows) ++row.Offset;
    wider.Rows[0].Offset = 0;
    EXPECT_EQ(ColumnsBeyondPlayingArea(wider), 1);
}

// Ten clues, each as long as a file allows.
Puzzle WithClues(std::u32string_view clue) {
    Puzzle p = BuiltInPuzzle;
    // Only the clues change; the answers, and with them the board and the keyword, stay those of
    // the built-in crossword.
    for (auto& row : p.Rows) row.Clue = clue;
    return p;
}

TEST(WorksheetLayout, LongCluesTakeASmallerSizeBeforeTheCellsDoUnderMinCellSize) {
    // Three lines each at the usual size.
    const std::u32string longClue(140, U'о');
    const auto sheet = LayOutWorksheet(WithClues(longClue), U"", FixedPitch{});
    EXPECT_TRUE(sheet.FitsSheet);
    EXPECT_GE(sheet.CellSize, MinCellSize - Tolerance);
    // The same board with its own clues gives the usual size, so the difference comes from the
    // clue length alone.
    EXPECT_LT(sheet.ClueSize, LayOutWorksheet(BuiltInPuzzle, U"", FixedPitch{}).ClueSize);
    // Relies on the answers being the last texts put on the answer key.
    EXPECT_EQ(sheet.ClueSize, sheet.AnswerKey.Texts.back().Size) << "the answers as large as the clues";
    for (const SheetPage* page : {&sheet.Worksheet, &sheet.AnswerKey}) {
        ExpectNothingOverlaps(*page);
        // The built-in crossword will do for comparison, as WithClues leaves the keyword alone.
        ExpectKeywordBoxes(BuiltInPuzzle, *page, page == &sheet.AnswerKey);
    }

    // Far more text than a sheet holds: said, not hidden.
    const auto overfull = LayOutWorksheet(WithClues(std::u32string(2000, U'о')), U"", FixedPitch{});
    EXPECT_FALSE(overfull.FitsSheet);
}

TEST(WorksheetLayout, TitleWiderThanTheTextColumnIsMadeSmaller) {
    Puzzle p = BuiltInPuzzle;
    // At half the size a letter, 100 letters are 50 sizes wide, so a column of 180 mm allows a
    // size of 3.6 at most.
    const std::u32string title(100, U'Ж');
    p.Title = title;
    const auto sheet = LayOutWorksheet(p, U"", FixedPitch{});
    const auto shown = Texts(sheet.Worksheet, SheetRole::Title);
    ASSERT_EQ(shown.size(), 1u);
    // Exactly the column's width, not just within it: the title is made no smaller than it has to
    // be.
    EXPECT_NEAR(shown[0]->Width, SheetWidth - 2 * SheetMargin, Tolerance);
    EXPECT_NEAR(shown[0]->Left, SheetMargin, Tolerance);
    EXPECT_TRUE(Texts(sheet.Worksheet, SheetRole::Credit).empty()) << "an empty credit takes no line";
}

TEST(WorksheetLayout, ColumnsLeftOfEveryRowAreNoPartOfTheBoard) {
    Puzzle p = BuiltInPuzzle;
    // Moving the key column and every row by the same 3 keeps the words crossing as before and
    // leaves three empty columns on the left. If those counted, the board would be wider and its
    // cells smaller or off centre.
    p.KeyColumn += 3;
    for (auto& row : p.Rows) row.Offset += 3;
    const auto shifted = LayOutWorksheet(p, U"", FixedPitch{});
    const auto builtIn = LayOutWorksheet(BuiltInPuzzle, U"", FixedPitch{});
    EXPECT_NEAR(shifted.CellSize, builtIn.CellSize, Tolerance);
    for (std::size_t i = 0; i < builtIn.Worksheet.Cells.size(); ++i)
        EXPECT_NEAR(shifted.Worksheet.Cells[i].Box.Left, builtIn.Worksheet.Cells[i].Box.Left, Tolerance) << i;
}

// A crossword being written may have no row yet: a sheet with its title and no board.
TEST(WorksheetLayout, CrosswordWithoutRowsHasNoBoard) {
    // A title, rows left at their defaults and key column 1.
    const Puzzle empty{U"Пусто", {}, 1};
    const auto sheet = LayOutWorksheet(empty, U"", FixedPitch{});
    EXPECT_TRUE(sheet.FitsSheet);
    EXPECT_TRUE(sheet.Worksheet.Cells.empty());
    EXPECT_TRUE(sheet.AnswerKey.KeyFrames.empty());
    EXPECT_EQ(Joined(Texts(sheet.AnswerKey, SheetRole::Title)), "Пусто");
    EXPECT_TRUE(Texts(sheet.Worksheet, SheetRole::Clue).empty());
    // No keyword, no boxes for it; the task still says what to do.
    for (const SheetPage* page : {&sheet.Worksheet, &sheet.AnswerKey}) {
        EXPECT_TRUE(page->KeywordBoxes.empty());
        // Looks for this one label only, because the name and class labels may remain on a sheet
        // without a board.
        EXPECT_EQ(Joined(Texts(*page, SheetRole::Label)).find("Ключевое"), std::string::npos);
    }
    EXPECT_EQ(Texts(sheet.Worksheet, SheetRole::Task).size(), 1u);
}

TEST(WorksheetLayout, KeyFramesBreakAtGaps) {
    const auto sheet = LayOutWorksheet(Board("gaps").puzzle(), U"", FixedPitch{});
    // Rows 2-3, 5 and 8-9.
    ASSERT_EQ(sheet.AnswerKey.KeyFrames.size(), 3u);
    const double cell = sheet.CellSize;
    EXPECT_NEAR(sheet.AnswerKey.KeyFrames[0].Height, 2 * cell, Tolerance);
    EXPECT_NEAR(sheet.AnswerKey.KeyFrames[1].Height, cell, Tolerance);
    // From the top of row 2 to the top of row 5 is three cells: the two framed ones and the gap of
    // row 4.
    EXPECT_NEAR(sheet.AnswerKey.KeyFrames[1].Top - sheet.AnswerKey.KeyFrames[0].Top, 3 * cell, Tolerance);
    // Again three cells, but from row 5 to row 8: one framed cell and the gap of rows 6 and 7.
    EXPECT_NEAR(sheet.AnswerKey.KeyFrames[2].Top - sheet.AnswerKey.KeyFrames[1].Top, 3 * cell, Tolerance);
}

}  // namespace
}  // namespace crossword
