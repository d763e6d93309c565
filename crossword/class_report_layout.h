// The class report on paper: the table's lines as shown (sorted, filtered)
// on A4 pages, laid out in millimetres like the worksheet and painted by
// its painter. Each page has the title, the columns' headings and as many
// lines as fit; the last page ends with the sum of them, and every page
// says which of how many it is.
#pragma once

#include <string>
#include <vector>

#include "class_table.h"
#include "worksheet_layout.h"

namespace crossword {

// What the report says over its table, each a line of UTF-8: the crossword
// (or «все кроссворды»), the folder, when it was made.
struct ClassReportHeading {
    std::string Crossword;
    std::string Folder;
    std::string Made;
};

// The heading for the table's lines shown: the crossword filtered by, or the
// only one, or «Кроссворды: все»; the folder's name as text (any bytes
// shown); when, in the computer's time zone.
ClassReportHeading ReportHeadingFor(const ClassTable& table, std::string_view folder, std::int64_t now);

// The columns' widths across the text column (180 mm), in the order of ClassColumn.
inline constexpr double ReportColumnWidths[ClassColumnCount] = {38, 12, 31, 26, 16, 16, 20, 21};
inline constexpr double ReportTextSize = 3.0;  // a line's em, mm

// Texts: the title (Title), the heading's lines (Credit), the columns'
// headings (Heading), the cells (Clue), the sum (Task) and the page's
// number (Label). A cell's text too wide for its column is cut with «…».
std::vector<SheetPage> LayOutClassReport(const ClassTable& table, const ClassReportHeading& heading,
                                         const SheetMeasure& measure);

}  // namespace crossword
