#include "class_report.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include "atomic_file.h"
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
        if (!first && (!paged || !paged->newPage())) return false;
        PaintSheetPage(painter, sheet, page);
        first = false;
    }
    return true;
}

std::optional<QByteArray> ClassReportPdf(const ClassTable& table, const ClassReportHeading& heading) {
    const auto pages = LayOutClassReportSheets(table, heading);
    // A report of a class is some tens of kilobytes, made in memory and written in one go.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Результаты класса"));
        pdf.setCreator(QStringLiteral("crossword"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (painter.begin(&pdf)) {
            const double pixelsPerMm = pdf.resolution() / 25.4;
            painted = PaintClassReport(
                painter, QRectF(0, 0, SheetWidth * pixelsPerMm, SheetHeight * pixelsPerMm), pages);
            painted = painter.end() && painted;
        }
    }
    if (!painted) return std::nullopt;
    return bytes;
}

std::optional<QString> WriteClassReportPdf(const QString& path, const ClassTable& table,
                                           const ClassReportHeading& heading) {
    const auto pdf = ClassReportPdf(table, heading);
    if (!pdf) return QStringLiteral("не удалось нарисовать отчёт");
    if (auto failure = WriteFileAtomically(QFile::encodeName(path).toStdString(), pdf->toStdString()))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

}  // namespace crossword
