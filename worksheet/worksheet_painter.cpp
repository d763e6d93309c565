/*
 * Turns laid-out pages, measured in millimetres, into drawing calls. PaintWorksheet lays the
 * crossword out, takes the page order from PagesInOrder and hands each page to PaintSheetPage,
 * which sets up a scale of its own and draws the board, then the rules, then the texts.
 */
#include "worksheet_painter.h"

#include <QPagedPaintDevice>

#include <algorithm>

#include "sheet_fonts.h"

namespace crossword {

namespace {

// Light enough to write on, and still a tint on a black-and-white printer.
const QColor KeyShade(217, 217, 217);

QRectF Units(const SheetRect& r) {
    return {r.Left * SheetUnitsPerMm, r.Top * SheetUnitsPerMm, r.Width * SheetUnitsPerMm,
            r.Height * SheetUnitsPerMm};
}

QPen Line(double width) {
    QPen pen(Qt::black, width * SheetUnitsPerMm);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

void PaintBoard(QPainter& painter, const SheetPage& page) {
    // All shading goes down before any outline, so a fill never covers a neighbouring cell's line;
    // the key frames come last, over the cell lines.
    for (const SheetCell& cell : page.Cells)
        if (cell.Key) painter.fillRect(Units(cell.Box), KeyShade);
    // drawRect also fills with the current brush, which would hide the shading.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Line(CellLineWidth));
    for (const SheetCell& cell : page.Cells) painter.drawRect(Units(cell.Box));
    for (const SheetRect& box : page.KeywordBoxes) painter.drawRect(Units(box));
    painter.setPen(Line(KeyFrameWidth));
    for (const SheetRect& frame : page.KeyFrames) painter.drawRect(Units(frame));
}

}  // namespace

void PaintSheetPage(QPainter& painter, const QRectF& sheet, const SheetPage& page) {
    // The same painter serves page after page, so without save and restore the transforms below
    // would pile up.
    painter.save();
    // The smaller ratio lets the whole page fit. Ten pixels to the millimetre both ways gives 10 /
    // 100 = 0.1 pixel a unit.
    const double scale = std::min(sheet.width() / SheetWidth, sheet.height() / SheetHeight) / SheetUnitsPerMm;
    painter.translate(sheet.center());
    painter.scale(scale, scale);
    // Qt applies the last transform first: the page's middle moves to the origin, is scaled there,
    // then lands on the sheet's centre.
    painter.translate(-SheetWidth * SheetUnitsPerMm / 2, -SheetHeight * SheetUnitsPerMm / 2);
    painter.setRenderHint(QPainter::Antialiasing);

    PaintBoard(painter, page);
    painter.setPen(Line(RuleWidth));
    for (const SheetRule& rule : page.Rules)
        painter.drawLine(QPointF(rule.Left, rule.Y) * SheetUnitsPerMm,
                         QPointF(rule.Right, rule.Y) * SheetUnitsPerMm);
    painter.setPen(Qt::black);
    for (const SheetText& text : page.Texts) {
        painter.setFont(SheetQFont(text.Font, text.Size));
        painter.drawText(QPointF(text.Left, text.Baseline) * SheetUnitsPerMm, SheetQString(text.Text));
    }
    painter.restore();
}

// The pointers lead into layout, which must outlive them. Copies repeat one pointer, and a count
// below 1 is taken as 1: Both with 3 copies gives four entries, the key last.
std::vector<const SheetPage*> PagesInOrder(const WorksheetLayout& layout, WorksheetPages which, int copies) {
    std::vector<const SheetPage*> pages;
    if (which != WorksheetPages::AnswerKey)
        pages.assign(static_cast<std::size_t>(std::max(copies, 1)), &layout.Worksheet);
    if (which != WorksheetPages::Worksheet) pages.push_back(&layout.AnswerKey);
    return pages;
}

bool PaintWorksheet(QPainter& painter, const QRectF& sheet, const Puzzle& puzzle, std::u32string_view credit,
                    WorksheetPages which, int copies) {
    const WorksheetLayout layout = LayOutSheet(puzzle, credit);
    auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device());
    bool first = true;
    for (const SheetPage* page : PagesInOrder(layout, which, copies)) {
        if (!first && (!paged || !paged->newPage())) return false;
        PaintSheetPage(painter, sheet, *page);
        first = false;
    }
    return true;
}

}  // namespace crossword
