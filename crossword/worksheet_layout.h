// The crossword on paper: an A4 worksheet for the pupils and its answer key,
// laid out in millimetres from the sheet's top-left corner. Whatever paints
// it only draws what this says; text is measured through the fonts it will be
// drawn in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle.h"

namespace crossword {

inline constexpr double SheetWidth = 210;  // A4 portrait
inline constexpr double SheetHeight = 297;
inline constexpr double SheetMargin = 15;  // text keeps this far from every edge
// A board whose cells would be smaller than MinCellSize between the text
// margins may come this close to the sheet's sides.
inline constexpr double BoardSideMargin = 5;
// The widest board a crossword file may have (25 columns) still gets cells
// this large; a short one gets none larger than a child writes a letter in.
inline constexpr double MinCellSize = 8;
inline constexpr double MaxCellSize = 14;

inline constexpr double CellLineWidth = 0.3;
// The boxes under the board the pupil writes the keyword in, one a letter.
inline constexpr double KeywordBoxSize = 10;

inline constexpr double KeyFrameWidth = 0.8;  // around the key column on the answer key
inline constexpr double RuleWidth = 0.25;     // the lines the pupil writes name and class on

// The faces the sheet is set in; sizes are em heights in millimetres.
enum class SheetFont {
    SerifBoldItalic,  // the title and the headings, as in the window
    Sans,
    SansBold,  // the answers' letters in their cells
};

// What a text on the sheet is, for whoever reads the layout.
// Keyword: on the answer key, one letter of the keyword in each of its boxes.
enum class SheetRole {
    Title,
    Credit,
    Label,
    Task,
    Heading,
    ClueNumber,
    Clue,
    CellNumber,
    Letter,
    Keyword,
    Answer
};

// How the painter's fonts measure text, in millimetres.
class SheetMeasure {
public:
    virtual ~SheetMeasure() = default;
    virtual double Width(SheetFont font, double size, std::u32string_view text) const = 0;
    // From the top of a line to its baseline.
    virtual double Ascent(SheetFont font, double size) const = 0;
    virtual double CapHeight(SheetFont font, double size) const = 0;
};

struct SheetText {
    SheetRole Role;
    SheetFont Font;
    double Size = 0;
    double Left = 0;
    double Baseline = 0;
    double Width = 0;
    std::u32string Text;
};

struct SheetRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

struct SheetCell {
    int Row = 0;    // 1..RowCount
    int Index = 0;  // 1-based within the row
    bool Key = false;
    SheetRect Box;
};

// A horizontal line to write on.
struct SheetRule {
    double Left = 0;
    double Right = 0;
    double Y = 0;
};

struct SheetPage {
    std::vector<SheetCell> Cells;         // every cell's outline; key cells shaded
    std::vector<SheetRect> KeyFrames;     // each unbroken run of key cells, framed
    std::vector<SheetRect> KeywordBoxes;  // «Ключевое слово:» and a box for each of its letters
    std::vector<SheetRule> Rules;
    std::vector<SheetText> Texts;
    double Bottom = 0;  // below the page's last line
};

struct WorksheetLayout {
    double CellSize = 0;
    double ClueSize = 0;  // the clues' em, smaller only where long clues need the room
    // Both pages stay inside the margins. Only a board or clues larger than
    // a crossword file allows can leave it false.
    bool FitsSheet = false;
    SheetPage Worksheet;  // page 1: the task, the empty board and keyword boxes, the clues
    SheetPage AnswerKey;  // page 2: the board and the keyword boxes filled in, the answers
};

// The credit is the line under the title (the file's or the program's own).
WorksheetLayout LayOutWorksheet(const Puzzle& puzzle, std::u32string_view credit,
                                const SheetMeasure& measure);

}  // namespace crossword
