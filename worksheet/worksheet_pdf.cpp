/*
 * Writes the sheet as an A4 PDF and returns nothing on success or the reason for failure in
 * Russian. Obvious obstacles are checked first, then the pages go through QSaveFile, whose
 * temporary file takes the target's name only on commit, so a failed painting leaves an existing
 * file as it was.
 */
#include "worksheet_pdf.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include "sheet_fonts.h"

namespace crossword {

namespace {

// What keeps the file from being made there, if anything can be told before trying.
std::optional<QString> UnwritableTarget(const QFileInfo& target) {
    if (target.isDir()) return QStringLiteral("это каталог, а не файл");
    if (target.exists() && !target.isFile()) return QStringLiteral("это не обычный файл");
    if (!QFileInfo(target.absolutePath()).isDir()) return QStringLiteral("нет такого каталога");
    return std::nullopt;
}

// Looks for the cause after the open has failed, and falls back on Qt's own message when
// permissions do not explain it.
QString OpenFailure(const QFileInfo& target, const QSaveFile& file) {
    if (!QFileInfo(target.absolutePath()).isWritable()) return QStringLiteral("нет прав на запись в каталог");
    if (target.exists() && !target.isWritable()) return QStringLiteral("нет прав на запись в файл");
    return file.errorString();
}

bool Paint(QPdfWriter& pdf, const Puzzle& puzzle, std::u32string_view credit, WorksheetPages which) {
    pdf.setTitle(SheetQString(puzzle.Title));
    pdf.setCreator(QStringLiteral("crossword"));
    // Zero margins put the painter's origin at the paper's corner, where the rectangle passed to
    // PaintWorksheet starts.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    // An inch is 25.4 mm, so 1200 dots per inch make about 47.24 pixels per millimetre.
    const double pixelsPerMm = pdf.resolution() / 25.4;
    const bool painted = PaintWorksheet(
        painter, QRectF(0, 0, SheetWidth * pixelsPerMm, SheetHeight * pixelsPerMm), puzzle, credit, which);
    // end() stands first so that the document is finished even when painting failed.
    return painter.end() && painted;
}

}  // namespace

std::optional<QString> WriteWorksheetPdf(const QString& path, const Puzzle& puzzle,
                                         std::u32string_view credit, WorksheetPages which) {
    const QFileInfo target(path);
    if (auto reason = UnwritableTarget(target)) return reason;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return OpenFailure(target, file);
    bool painted = false;
    {
        // The writer lives in its own scope so that it is gone before its file is committed or
        // cancelled.
        QPdfWriter pdf(&file);
        painted = Paint(pdf, puzzle, credit, which);
    }
    if (!painted) {
        file.cancelWriting();
        return QStringLiteral("не удалось нарисовать лист");
    }
    if (!file.commit()) return QStringLiteral("не удалось записать: ") + file.errorString();
    return std::nullopt;
}

}  // namespace crossword
