/*
 * Turns the sheet's faces and millimetre sizes into Qt fonts and measures text in them for the
 * layout. Measuring and painting both take their fonts from SheetQFont, so the widths the layout
 * reckoned with are those drawn. Measures are divided by SheetUnitsPerMm to return to millimetres.
 */
#include "sheet_fonts.h"

#include <QFontMetricsF>

#include <cmath>

namespace crossword {

QFont SheetQFont(SheetFont font, double size) {
    QFont qfont(QString::fromLatin1(font == SheetFont::SerifBoldItalic ? "Times New Roman" : "Arial"));
    // A size of 4.237 mm becomes 423.7 and rounds to 424 units; the floor of 1 is there because Qt
    // rejects a pixel size of zero.
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(size * SheetUnitsPerMm))));
    qfont.setBold(font != SheetFont::Sans);
    qfont.setItalic(font == SheetFont::SerifBoldItalic);
    // Widths as the font designs them, the same on paper, in a PDF and in a picture.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

double QtSheetMeasure::Width(SheetFont font, double size, std::u32string_view text) const {
    return QFontMetricsF(SheetQFont(font, size)).horizontalAdvance(SheetQString(text)) / SheetUnitsPerMm;
}

double QtSheetMeasure::Ascent(SheetFont font, double size) const {
    return QFontMetricsF(SheetQFont(font, size)).ascent() / SheetUnitsPerMm;
}

double QtSheetMeasure::CapHeight(SheetFont font, double size) const {
    return QFontMetricsF(SheetQFont(font, size)).capHeight() / SheetUnitsPerMm;
}

WorksheetLayout LayOutSheet(const Puzzle& puzzle, std::u32string_view credit) {
    return LayOutWorksheet(puzzle, credit, QtSheetMeasure{});
}

QString SheetQString(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace crossword
