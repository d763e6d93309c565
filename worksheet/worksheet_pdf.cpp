/*
 * Renders a puzzle's worksheet to PDF bytes in memory, then hands those bytes on to be written to
 * a path.
 */
#include "worksheet_pdf.h"

#include "pdf_file.h"
#include "sheet_fonts.h"

namespace crossword {

std::optional<QByteArray> WorksheetPdf(const Puzzle& puzzle, std::u32string_view credit, WorksheetPages which,
                                       int copies) {
    // The lambda holds references to this call's arguments, so it must not outlive the call.
    return A4Pdf(SheetQString(puzzle.Title), [&](QPainter& painter, const QRectF& sheet) {
        return PaintWorksheet(painter, sheet, puzzle, credit, which, copies);
    });
}

std::optional<QString> WriteWorksheetPdf(const QString& path, const Puzzle& puzzle,
                                         std::u32string_view credit, WorksheetPages which, int copies) {
    // An empty result is passed on unchecked, together with the message for a failed drawing.
    return WritePdfFile(path, WorksheetPdf(puzzle, credit, which, copies),
                        QStringLiteral("не удалось нарисовать лист"));
}

}  // namespace crossword
