// The sheet painted on a picture: the cells where the layout puts them, the
// key column shaded and, on the answer key, framed; letters only there.
#include "worksheet_painter.h"

#include <QImage>

#include <gtest/gtest.h>

#include "sheet_fonts.h"

namespace crossword {
namespace {

constexpr double PixelsPerMm = 8;
const QColor White(255, 255, 255);

QImage Picture() {
    QImage image(qRound(SheetWidth * PixelsPerMm), qRound(SheetHeight * PixelsPerMm), QImage::Format_RGB32);
    image.fill(White);
    return image;
}

QImage Painted(const SheetPage& page) {
    QImage image = Picture();
    QPainter painter(&image);
    PaintSheetPage(painter, QRectF(image.rect()), page);
    return image;
}

QColor At(const QImage& image, double x, double y) {
    return image.pixelColor(static_cast<int>(x * PixelsPerMm), static_cast<int>(y * PixelsPerMm));
}

// Pixels darker than light grey in the middle of the cell, where its letter stands.
int InkInTheMiddle(const QImage& image, const SheetRect& box) {
    int ink = 0;
    for (double x = box.Left + 0.35 * box.Width; x < box.Left + 0.65 * box.Width; x += 1 / PixelsPerMm)
        for (double y = box.Top + 0.35 * box.Height; y < box.Top + 0.7 * box.Height; y += 1 / PixelsPerMm)
            ink += At(image, x, y).lightness() < 160 ? 1 : 0;
    return ink;
}

TEST(WorksheetPainter, CellsAreOutlinedAndTheKeyColumnShaded) {
    const WorksheetLayout layout = LayOutSheet(BuiltInPuzzle, U"Учитель");
    const QImage worksheet = Painted(layout.Worksheet);
    for (const SheetCell& cell : layout.Worksheet.Cells) {
        SCOPED_TRACE(cell.Row * 100 + cell.Index);
        const SheetRect& b = cell.Box;
        const QColor inside = At(worksheet, b.Left + 0.8 * b.Width, b.Top + 0.8 * b.Height);
        if (cell.Key) {
            EXPECT_TRUE(inside != White && inside.lightness() > 200) << inside.name().toStdString();
        } else {
            EXPECT_EQ(inside, White);
        }
        EXPECT_LT(At(worksheet, b.Left, b.Top + b.Height / 2).lightness(), 200) << "left edge";
        EXPECT_LT(At(worksheet, b.Left + b.Width / 2, b.Top).lightness(), 200) << "top edge";
        EXPECT_EQ(InkInTheMiddle(worksheet, b), 0) << "an empty cell";
    }
}

TEST(WorksheetPainter, TheAnswerKeyFillsEveryCellAndFramesTheKeyColumn) {
    const WorksheetLayout layout = LayOutSheet(BuiltInPuzzle, U"Учитель");
    const QImage key = Painted(layout.AnswerKey);
    for (const SheetCell& cell : layout.AnswerKey.Cells) {
        SCOPED_TRACE(cell.Row * 100 + cell.Index);
        EXPECT_GT(InkInTheMiddle(key, cell.Box), 0) << "a letter";
        // The frame is wider than a cell's outline; the cell after a key cell shares its edge.
        const QColor nearEdge = At(key, cell.Box.Left + 0.3, cell.Box.Top + cell.Box.Height * 0.8);
        if (cell.Key) {
            EXPECT_LT(nearEdge.lightness(), 100);
        } else if (cell.Index != BuiltInPuzzle.keyCellInRow(cell.Row) + 1) {
            EXPECT_GT(nearEdge.lightness(), 200);
        }
    }
}

TEST(WorksheetPainter, OnlyAPagedDeviceTakesBothPages) {
    QImage image = Picture();
    QPainter painter(&image);
    const QRectF sheet(image.rect());
    EXPECT_FALSE(PaintWorksheet(painter, sheet, BuiltInPuzzle, U"", WorksheetPages::Both));
    EXPECT_TRUE(PaintWorksheet(painter, sheet, BuiltInPuzzle, U"", WorksheetPages::AnswerKey));
    painter.end();
    const WorksheetLayout layout = LayOutSheet(BuiltInPuzzle, U"");
    EXPECT_GT(InkInTheMiddle(image, layout.AnswerKey.Cells.front().Box), 0);
}

TEST(WorksheetPainter, AnotherShapeGetsTheSheetScaledAndCentred) {
    // Twice as wide as A4: the page stands in the middle at full height.
    QImage wide(2 * qRound(SheetWidth * PixelsPerMm), qRound(SheetHeight * PixelsPerMm),
                QImage::Format_RGB32);
    wide.fill(White);
    const WorksheetLayout layout = LayOutSheet(BuiltInPuzzle, U"");
    {
        QPainter painter(&wide);
        PaintSheetPage(painter, QRectF(wide.rect()), layout.AnswerKey);
    }
    const QImage centre = wide.copy(wide.width() / 4, 0, wide.width() / 2, wide.height());
    EXPECT_EQ(centre, Painted(layout.AnswerKey));
}

}  // namespace
}  // namespace crossword
