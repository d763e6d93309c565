/*
 * Makes a one-title A4 PDF in a memory buffer from whatever a callback paints, and separately
 * writes such bytes to a path. A missing PDF passes through to the writing step, which then
 * answers with the caller's own message and leaves the file alone.
 */
#include "pdf_file.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "atomic_file.h"
#include "worksheet_layout.h"

namespace crossword {

std::optional<QByteArray> A4Pdf(const QString& title,
                                const std::function<bool(QPainter& painter, const QRectF& sheet)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("crossword"));
        // Without margins the painter's origin is the paper's corner, which the sheet's rectangle
        // at (0, 0) counts on.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (painter.begin(&pdf)) {
            // Dots per inch over 25.4 mm: at 1200 dpi, about 47.2 pixels to the millimetre.
            const double pixelsPerMm = pdf.resolution() / 25.4;
            painted = paint(painter, QRectF(0, 0, SheetWidth * pixelsPerMm, SheetHeight * pixelsPerMm));
            // end() stands first so that it runs even after a failed paint.
            painted = painter.end() && painted;
        }
    }
    if (!painted) return std::nullopt;
    return bytes;
}

std::optional<QString> WritePdfFile(const QString& path, const std::optional<QByteArray>& pdf,
                                    const QString& notPainted) {
    if (!pdf) return notPainted;
    if (auto failure = WriteFileAtomically(QFile::encodeName(path).toStdString(), pdf->toStdString()))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

}  // namespace crossword
