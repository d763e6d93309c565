// The sheet's faces as Qt fonts, in the window's families (Arial and Times
// New Roman, which fontconfig resolves to Liberation Sans and Serif), and
// the layout's measure of text in them.
#pragma once

#include <QFont>

#include "worksheet_layout.h"

namespace crossword {

// While a sheet is painted, one unit of the painter is a hundredth of a
// millimetre: fonts take whole pixel sizes, and these are fine enough.
inline constexpr double SheetUnitsPerMm = 100;

// The face at an em height of size millimetres, in painter units.
QFont SheetQFont(SheetFont font, double size);

class QtSheetMeasure : public SheetMeasure {
public:
    double Width(SheetFont font, double size, std::u32string_view text) const override;
    double Ascent(SheetFont font, double size) const override;
    double CapHeight(SheetFont font, double size) const override;
};

// The sheet laid out in these fonts. Needs a QGuiApplication.
WorksheetLayout LayOutSheet(const Puzzle& puzzle, std::u32string_view credit);

QString SheetQString(std::u32string_view text);

}  // namespace crossword
