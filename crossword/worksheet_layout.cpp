/*
 * Places every text, cell and box of the two pages in millimetres, drawing nothing itself.
 * LayOutWorksheet builds one SheetWriter and first runs its Worksheet pass on a scratch page with
 * cells of side 0, which tells how much height is left for the board. It then picks the clue and
 * cell sizes and runs both page passes for real. Within a pass the steps hand a y coordinate down
 * the page and append to the page's vectors, so a pass needs an empty page. Inside finally checks
 * the finished pages against the margins.
 */
#include "worksheet_layout.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board_layout.h"
#include "puzzle_file.h"
#include "text_wrap.h"

namespace crossword {

namespace {

// Em heights, mm. Clues are set at 14 pt, smaller only where long clues
// would leave the board cells under MinCellSize.
constexpr double TitleSize = 7.4;
constexpr double CreditSize = 3.5;
constexpr double LabelSize = 4.6;
constexpr double HeadingSize = 5.3;
constexpr double TaskSize = 4.2;
// Tried in this order by LayOutWorksheet, so they must stay sorted from the largest to the
// smallest.
constexpr std::array ClueSizes{4.9, 4.6, 4.2, 3.9};
constexpr double LineSpacing = 1.25;  // a line's height, in ems
// In a cell, as parts of the cell's side.
constexpr double CellNumberSize = 0.28;
constexpr double CellNumberInset = 0.07;
constexpr double LetterSize = 0.56;
constexpr double LetterDrop = 0.05;  // below the middle, clear of the number

constexpr double TextLeft = SheetMargin;
// NameLine starts the second label 6 mm after this, at 151, and its line runs to the text's right
// edge at 195.
constexpr double NameRuleEnd = 145;  // the class's label and line take the rest
constexpr double TextRight = SheetWidth - SheetMargin;
constexpr double TextWidth = TextRight - TextLeft;
// With a 15 mm margin the text runs from 15 to 195, 180 wide, and the page's content must end by
// 282.
constexpr double PageBottom = SheetHeight - SheetMargin;
// Slack in millimetres for rounding in the comparisons with margins and MinCellSize.
constexpr double Epsilon = 1e-9;

// The answers' letters as children write them in a grid: а..я as А..Я.
std::u32string Capital(char32_t letter) {
    // The two alphabets lie 32 code points apart: а (U+0430) becomes А (U+0410). A character that
    // is no entry letter passes through unchanged.
    return {IsEntryLetter(letter) ? static_cast<char32_t>(letter - (U'а' - U'А')) : letter};
}

// The digits and the full stop are ASCII, so widening them char by char is enough: 12 gives "12.".
// CellNumber takes the full stop off again.
std::u32string Numbered(int r) {
    std::u32string number;
    for (char c : std::to_string(r) + ".") number += static_cast<char32_t>(c);
    return number;
}

// Text is a view, not a copy: the string it points into has to outlive the writer.
struct ListItem {
    int Row = 0;
    std::u32string_view Text;
};

// Writes the pages from the top down; each step takes the top of its space
// and returns what lies below it.
class SheetWriter {
public:
    // FindBoardSpan reads board_, so it can run only after the initialisers. A row enters the clue
    // list under the same condition by which Board prints its number, so clues and numbered cells
    // agree; the answer list takes the used rows instead.
    SheetWriter(const Puzzle& puzzle, std::u32string_view credit, const SheetMeasure& measure)
        : puzzle_(puzzle),
          credit_(credit),
          measure_(measure),
          board_(ComputeBoardLayout(puzzle, PlayingFormWidth)) {
        FindBoardSpan();
        for (int r = 1; r <= RowCount; ++r) {
            if (board_.NumberLabelVisible[static_cast<std::size_t>(r - 1)])
                clues_.push_back({r, puzzle.row(r).Clue});
            if (puzzle.used(r)) answers_.push_back({r, puzzle.row(r).Answer});
        }
    }

    // With no used row this is 0 - (RowCount + 1) + 1, a negative number. Board then draws
    // nothing, and LayOutWorksheet counts one row so as not to divide by it.
    int BoardRows() const { return lastRow_ - firstRow_ + 1; }
    int BoardColumns() const { return lastColumn_ - firstColumn_ + 1; }

    // Returns the page's bottom as well as storing it. Only Board's height depends on the cell, as
    // rows times cell, so a call with cell 0 measures everything else exactly.
    double Worksheet(SheetPage& page, double cell, double clueSize) const {
        double y = Centred(page, SheetRole::Title, SheetFont::SerifBoldItalic, TitleSize, puzzle_.Title,
                           SheetMargin);
        if (!credit_.empty()) y = Centred(page, SheetRole::Credit, SheetFont::Sans, CreditSize, credit_, y);
        y = NameLine(page, y + 6);
        y = Task(page, y + 5);
        y = Board(page, y + 4, cell, false);
        y = KeywordBoxes(page, y + 7, false);
        y = Heading(page, y + 7, U"по горизонтали");
        return page.Bottom = List(page, y, clueSize, SheetRole::Clue, clues_);
    }

    // Takes the sizes chosen for the worksheet, so the board is equally large on both pages. Its
    // own height plays no part in that choice; only Inside looks at it afterwards.
    double AnswerKey(SheetPage& page, double cell, double listSize) const {
        double y = Centred(page, SheetRole::Title, SheetFont::SerifBoldItalic, TitleSize, puzzle_.Title,
                           SheetMargin);
        y = Centred(page, SheetRole::Heading, SheetFont::SerifBoldItalic, HeadingSize, U"Ответы", y);
        y = Board(page, y + 6, cell, true);
        y = KeywordBoxes(page, y + 7, true);
        y = Heading(page, y + 7, U"по горизонтали");
        return page.Bottom = List(page, y, listSize, SheetRole::Answer, answers_);
    }

private:
    // The first row starts above the range and the first column at the far right, so that the
    // minima work from the first used row on. Index 1 stands in column Offset + 1: offsets 4 and 2
    // with a ColumnSpan of 12 give columns 3 to 12, ten in all.
    void FindBoardSpan() {
        firstRow_ = RowCount + 1, lastRow_ = 0;
        firstColumn_ = board_.ColumnSpan, lastColumn_ = board_.ColumnSpan;
        for (int r = 1; r <= RowCount; ++r) {
            if (!puzzle_.used(r)) continue;
            firstRow_ = std::min(firstRow_, r);
            lastRow_ = r;
            // Columns left of every row would only widen the board.
            firstColumn_ = std::min(firstColumn_, puzzle_.row(r).Offset + 1);
        }
    }

    SheetText Text(SheetRole role, SheetFont font, double size, std::u32string text, double left,
                   double baseline) const {
        // Measured before the return moves the string away.
        const double width = measure_.Width(font, size, text);
        return {role, font, size, left, baseline, width, std::move(text)};
    }

    // One line across the middle of the sheet, made smaller if it is wider than the text column.
    double Centred(SheetPage& page, SheetRole role, SheetFont font, double size, std::u32string_view text,
                   double top) const {
        const double width = measure_.Width(font, size, text);
        // Takes width as proportional to size: a title 240 mm wide at 7.4 is set at 7.4 × 180 /
        // 240 = 5.55. The baseline and the returned top below use the reduced size too.
        if (width > TextWidth) size *= TextWidth / width;
        const double baseline = top + measure_.Ascent(font, size);
        // Left is 0 for now, because centring needs the width that Text measures at the final
        // size.
        SheetText line = Text(role, font, size, std::u32string(text), 0, baseline);
        line.Left = (SheetWidth - line.Width) / 2;
        page.Texts.push_back(std::move(line));
        return top + size * LineSpacing;
    }

    double Heading(SheetPage& page, double top, std::u32string_view text) const {
        const auto font = SheetFont::SerifBoldItalic;
        page.Texts.push_back(Text(SheetRole::Heading, font, HeadingSize, std::u32string(text), TextLeft,
                                  top + measure_.Ascent(font, HeadingSize)));
        return top + HeadingSize * LineSpacing + 1;
    }

    // «Фамилия, имя» and «Класс», each followed by a line to write on.
    double NameLine(SheetPage& page, double top) const {
        const double baseline = top + measure_.Ascent(SheetFont::Sans, LabelSize);
        const std::pair<std::u32string_view, double> fields[] = {{U"Фамилия, имя", NameRuleEnd},
                                                                 {U"Класс", TextRight}};
        double left = TextLeft;
        for (const auto& [label, right] : fields) {
            page.Texts.push_back(
                Text(SheetRole::Label, SheetFont::Sans, LabelSize, std::u32string(label), left, baseline));
            // The line starts 2 mm after the label just pushed, so the label must still be the
            // last text on the page.
            page.Rules.push_back({left + page.Texts.back().Width + 2, right, baseline + 0.8});
            left = right + 6;
        }
        return top + LabelSize * LineSpacing;
    }

    // What the pupil does, in a line or two over the board.
    double Task(SheetPage& page, double top) const {
        const auto font = SheetFont::Sans;
        const MeasureWidth width = [&](std::u32string_view text) {
            return measure_.Width(font, TaskSize, text);
        };
        double y = top;
        for (auto& line : WrapText(U"Впишите ответы в строки. В выделенном столбце получится ключевое слово.",
                                   TextWidth, width)) {
            page.Texts.push_back(Text(SheetRole::Task, font, TaskSize, std::move(line), TextLeft,
                                      y + measure_.Ascent(font, TaskSize)));
            // Each wrapped line moves the rest of the page down by 4.2 × 1.25 = 5.25 mm, which the
            // measuring pass in LayOutWorksheet therefore takes into account.
            y += TaskSize * LineSpacing;
        }
        return y;
    }

    // «Ключевое слово:» and a box for each of its letters, across the middle
    // of the sheet; on the answer key the letters stand in them.
    double KeywordBoxes(SheetPage& page, double top, bool filled) const {
        const std::u32string keyword = crossword::Keyword(puzzle_);
        // Without a keyword neither label nor boxes appear and no height is used; the callers'
        // gaps around them remain.
        if (keyword.empty()) return top;
        const auto font = SheetFont::Sans;
        const std::u32string_view label = U"Ключевое слово:";
        const double gap = measure_.Width(font, LabelSize, U"  ");
        const double width = measure_.Width(font, LabelSize, label) + gap +
                             static_cast<double>(keyword.size()) * KeywordBoxSize;
        // Label, gap and boxes are centred as one piece: 38 + 2 + 80 mm would start at 45. A piece
        // wider than the text column starts at its left edge and runs out on the right, where
        // Inside notices it.
        const double left = std::max(TextLeft, (SheetWidth - width) / 2);
        // Half the box's height plus half the capitals' height puts the label's capitals level
        // with the middle of the boxes.
        page.Texts.push_back(Text(SheetRole::Label, font, LabelSize, std::u32string(label), left,
                                  top + (KeywordBoxSize + measure_.CapHeight(font, LabelSize)) / 2));
        double boxLeft = left + page.Texts.back().Width + gap;
        for (char32_t letter : keyword) {
            const SheetRect box{boxLeft, top, KeywordBoxSize, KeywordBoxSize};
            page.KeywordBoxes.push_back(box);
            if (filled) Letter(page, box, letter, SheetRole::Keyword);
            boxLeft += KeywordBoxSize;
        }
        return top + KeywordBoxSize;
    }

    // The cells of the used rows, each row in its own slot, so that an unused
    // row between them is a gap; centred across the sheet.
    double Board(SheetPage& page, double top, double cell, bool filled) const {
        if (BoardRows() <= 0) return top;
        const double left = (SheetWidth - BoardColumns() * cell) / 2;
        for (int n = 1; n <= board_.CellCount; ++n) {
            const CellPlace& place = board_.cell(n);
            // A column on the full board, counted from 1; subtracting firstColumn_ and firstRow_
            // moves the used part to the board's corner. With offset 4, index 1, firstColumn_ 3
            // and 8 mm cells, the box starts 16 mm from the left edge.
            const std::int32_t column = puzzle_.row(place.Row).Offset + place.Index;
            const SheetRect box{left + (column - firstColumn_) * cell, top + (place.Row - firstRow_) * cell,
                                cell, cell};
            page.Cells.push_back({place.Row, place.Index, IsKeyCell(puzzle_, board_, n), box});
            // Only a row's first cell carries its number.
            if (place.Index == 1 && board_.NumberLabelVisible[static_cast<std::size_t>(place.Row - 1)])
                CellNumber(page, box, place.Row);
            if (filled)
                Letter(page, box, puzzle_.row(place.Row).Answer[static_cast<std::size_t>(place.Index - 1)]);
        }
        // Works on page.Cells, so it has to follow the loop that fills them.
        if (filled) FrameKeyColumn(page);
        return top + BoardRows() * cell;
    }

    // Scales with the cell: 8 mm gives a 2.24 mm number set in by 0.56 mm. Adding the cap height
    // to the inset makes the inset count from the top of the capitals, not from the top of the
    // line.
    void CellNumber(SheetPage& page, const SheetRect& box, int r) const {
        const double size = CellNumberSize * box.Width, inset = CellNumberInset * box.Width;
        std::u32string number = Numbered(r);
        number.pop_back();  // no full stop in a cell
        page.Texts.push_back(Text(SheetRole::CellNumber, SheetFont::Sans, size, std::move(number),
                                  box.Left + inset,
                                  box.Top + inset + measure_.CapHeight(SheetFont::Sans, size)));
    }

    // Serves board cells and keyword boxes alike, since the sizes come from the box: a 10 mm box
    // gets a 5.6 mm letter lowered by 0.5 mm.
    void Letter(SheetPage& page, const SheetRect& box, char32_t letter,
                SheetRole role = SheetRole::Letter) const {
        const auto font = SheetFont::SansBold;
        const double size = LetterSize * box.Width;
        SheetText text =
            Text(role, font, size, Capital(letter), 0,
                 box.Top + (box.Height + measure_.CapHeight(font, size)) / 2 + LetterDrop * box.Width);
        text.Left = box.Left + (box.Width - text.Width) / 2;
        page.Texts.push_back(std::move(text));
    }

    // One frame around each run of key cells in consecutive rows.
    static void FrameKeyColumn(SheetPage& page) {
        // Needs the key cells in ascending row order, as only the latest frame can grow. Key cells
        // in rows 2, 3 and 5 of 8 mm give one frame 16 mm high and another of 8 mm. The pointer
        // stays valid because the loop adds no cells.
        const SheetCell* last = nullptr;
        for (const SheetCell& c : page.Cells) {
            if (!c.Key) continue;
            if (last && c.Row == last->Row + 1) {
                page.KeyFrames.back().Height += c.Box.Height;
            } else {
                page.KeyFrames.push_back(c.Box);
            }
            last = &c;
        }
    }

    // Numbered lines: the numbers right-aligned in a column of their own, the
    // texts wrapped beside them.
    double List(SheetPage& page, double top, double size, SheetRole role,
                const std::vector<ListItem>& items) const {
        const auto font = SheetFont::Sans;
        // A first pass finds the widest number, so the texts of all items start at the same left
        // edge whether the number has one digit or two.
        double numberRight = TextLeft;
        for (const ListItem& item : items)
            numberRight = std::max(numberRight, TextLeft + measure_.Width(font, size, Numbered(item.Row)));
        const double textLeft = numberRight + measure_.Width(font, size, U" ");
        const double ascent = measure_.Ascent(font, size);
        const MeasureWidth width = [&](std::u32string_view text) { return measure_.Width(font, size, text); };
        double y = top;
        for (const ListItem& item : items) {
            // The number shares the baseline of its item's first line; y moves on only as the
            // text's lines are added.
            SheetText number = Text(SheetRole::ClueNumber, font, size, Numbered(item.Row), 0, y + ascent);
            number.Left = numberRight - number.Width;
            page.Texts.push_back(std::move(number));
            for (auto& line : WrapText(item.Text, TextRight - textLeft, width)) {
                page.Texts.push_back(Text(role, font, size, std::move(line), textLeft, y + ascent));
                y += size * LineSpacing;
            }
            // A little air between items: a two-line clue at 4.9 takes 2 × 6.125 + 0.98 = 13.23
            // mm.
            y += size * 0.2;
        }
        return y;
    }

    // The puzzle and the measure are held by reference and the credit as a view, so all three must
    // outlive the writer.
    const Puzzle& puzzle_;
    std::u32string_view credit_;
    const SheetMeasure& measure_;
    BoardLayout board_;
    std::vector<ListItem> clues_;
    std::vector<ListItem> answers_;
    int firstRow_ = 0, lastRow_ = 0;
    std::int32_t firstColumn_ = 1, lastColumn_ = 1;
};

// Sideways, cells and texts are held to sideMargin, keyword boxes to the narrower text column.
// Downwards, Bottom alone is checked. Epsilon matters for a board that fills the width exactly: 25
// cells of 8 mm run from 5 to 205.
bool Inside(const SheetPage& page, double sideMargin) {
    auto within = [&](double left, double right) {
        return left >= sideMargin - Epsilon && right <= SheetWidth - sideMargin + Epsilon;
    };
    for (const SheetCell& c : page.Cells)
        if (!within(c.Box.Left, c.Box.Left + c.Box.Width)) return false;
    // The keyword's boxes are a line of text: inside the text column.
    for (const SheetRect& box : page.KeywordBoxes)
        if (box.Left < TextLeft - Epsilon || box.Left + box.Width > TextRight + Epsilon) return false;
    for (const SheetText& t : page.Texts)
        if (!within(t.Left, t.Left + t.Width)) return false;
    return page.Bottom <= PageBottom + Epsilon;
}

}  // namespace

WorksheetLayout LayOutWorksheet(const Puzzle& puzzle, std::u32string_view credit,
                                const SheetMeasure& measure) {
    const SheetWriter writer(puzzle, credit, measure);
    WorksheetLayout layout;
    // Both counts are at least 1, as they are divisors below. The width allows 180 / 15 = 12 mm
    // for 15 columns; for 25, 180 / 25 = 7.2 is too small, so the side margins are used and min(8,
    // 200 / 25) gives 8.
    const int rows = std::max(writer.BoardRows(), 1), columns = std::max(writer.BoardColumns(), 1);
    // The text column, or as wide as MinCellSize needs up to the sides' margin.
    const double widthFit =
        std::max(TextWidth / columns, std::min(MinCellSize, (SheetWidth - 2 * BoardSideMargin) / columns));
    // Stops at the first clue size that leaves cells of at least MinCellSize. If none does, the
    // last and smallest stays, with whatever cell it allows.
    for (double clueSize : ClueSizes) {
        SheetPage withoutBoard;
        // The scratch page is thrown away; only the height left over for the board matters. It is
        // negative when the other content alone overruns the page.
        const double rest = PageBottom - writer.Worksheet(withoutBoard, 0, clueSize);
        layout.ClueSize = clueSize;
        layout.CellSize = std::min({MaxCellSize, widthFit, rest / rows});
        if (layout.CellSize >= MinCellSize - Epsilon) break;
    }
    // Keeps the boxes a positive size when there is no room at all. The page then runs past
    // PageBottom, and FitsSheet comes out false.
    layout.CellSize = std::max(layout.CellSize, 1.0);
    writer.Worksheet(layout.Worksheet, layout.CellSize, layout.ClueSize);
    writer.AnswerKey(layout.AnswerKey, layout.CellSize, layout.ClueSize);
    layout.FitsSheet = Inside(layout.Worksheet, BoardSideMargin) && Inside(layout.AnswerKey, BoardSideMargin);
    return layout;
}

}  // namespace crossword
