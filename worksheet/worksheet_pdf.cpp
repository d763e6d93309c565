#include "worksheet_pdf.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "atomic_file.h"
#include "sheet_fonts.h"

namespace crossword {

namespace {

bool Paint(QPdfWriter& pdf, const Puzzle& puzzle, std::u32string_view credit, WorksheetPages which,
           int copies) {
    pdf.setTitle(SheetQString(puzzle.Title));
    pdf.setCreator(QStringLiteral("crossword"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    const double pixelsPerMm = pdf.resolution() / 25.4;
    const bool painted =
        PaintWorksheet(painter, QRectF(0, 0, SheetWidth * pixelsPerMm, SheetHeight * pixelsPerMm), puzzle,
                       credit, which, copies);
    return painter.end() && painted;
}

}  // namespace

std::optional<QByteArray> WorksheetPdf(const Puzzle& puzzle, std::u32string_view credit, WorksheetPages which,
                                       int copies) {
    // A sheet is some tens of kilobytes: made in memory, it reaches the disk
    // in one write, which either all succeeds or changes nothing.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter pdf(&buffer);
        painted = Paint(pdf, puzzle, credit, which, copies);
    }
    if (!painted) return std::nullopt;
    return bytes;
}

std::optional<QString> WriteWorksheetPdf(const QString& path, const Puzzle& puzzle,
                                         std::u32string_view credit, WorksheetPages which, int copies) {
    const auto pdf = WorksheetPdf(puzzle, credit, which, copies);
    if (!pdf) return QStringLiteral("не удалось нарисовать лист");
    if (auto failure = WriteFileAtomically(QFile::encodeName(path).toStdString(), pdf->toStdString()))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

}  // namespace crossword
