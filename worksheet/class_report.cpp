/*
 * Lays a class's table out as pages, paints them in order through PaintSheetPage, and passes the
 * result on as PDF bytes or to a file. Layout is finished before any painting starts, so the
 * painting step only walks ready pages.
 */
#include "class_report.h"

#include <QPagedPaintDevice>

#include "pdf_file.h"
#include "sheet_fonts.h"
#include "worksheet_painter.h"

namespace crossword {

std::vector<SheetPage> LayOutClassReportSheets(const ClassTable& table, const ClassReportHeading& heading) {
    return LayOutClassReport(table, heading, QtSheetMeasure{});
}

bool PaintClassReport(QPainter& painter, const QRectF& sheet, const std::vector<SheetPage>& pages) {
    auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device());
    bool first = true;
    for (const SheetPage& page : pages) {
        // A begun painter already stands on its first page, so one is asked for only from the
        // second on; a device without pages can still take a one-page report.
        if (!first && (!paged || !paged->newPage())) return false;
        PaintSheetPage(painter, sheet, page);
        first = false;
    }
    return true;
}

std::optional<QByteArray> ClassReportPdf(const ClassTable& table, const ClassReportHeading& heading) {
    const auto pages = LayOutClassReportSheets(table, heading);
    // Capturing pages by reference holds because A4Pdf runs the callback before it returns.
    return A4Pdf(QStringLiteral("Результаты класса"), [&](QPainter& painter, const QRectF& sheet) {
        return PaintClassReport(painter, sheet, pages);
    });
}

std::optional<QString> WriteClassReportPdf(const QString& path, const ClassTable& table,
                                           const ClassReportHeading& heading) {
    return WritePdfFile(path, ClassReportPdf(table, heading), QStringLiteral("не удалось нарисовать отчёт"));
}

}  // namespace crossword
