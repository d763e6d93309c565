// The sheet painted on a picture: the cells where the layout puts them, the
// key column shaded and, on the answer key, framed; letters only there. The
// task and the keyword's boxes drawn as text and rectangles, never pictures.
#include "worksheet_painter.h"

#include <QImage>

#include <gtest/gtest.h>

#include "recording_device.h"
#include "sheet_fonts.h"

namespace crossword {
namespace {

// RecordingDevice reports the same scale, a width in millimetres of pixels / 8 and 203 dots per
// inch (8 × 25.4 = 203.2), so the two have to change together.
constexpr double PixelsPerMm = 8;
const QColor White(255, 255, 255);

QImage Picture() {
    QImage image(qRound(SheetWidth * PixelsPerMm), qRound(SheetHeight * PixelsPerMm), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the colour checks below compare against a white
    // ground.
    image.fill(White);
    return image;
}

QImage Painted(const SheetPage& page) {
    QImage image = Picture();
    QPainter painter(&image);
    PaintSheetPage(painter, QRectF(image.rect()), page);
    return image;
}

// Takes millimetres on the sheet and truncates to the pixel holding that point: 10.3 mm is 82.4,
// so pixel 82.
QColor At(const QImage& image, double x, double y) {
    return image.pixelColor(static_cast<int>(x * PixelsPerMm), static_cast<int>(y * PixelsPerMm));
}

// Pixels darker than light grey in the middle of the cell, where its letter stands.
int InkInTheMiddle(const QImage& image, const SheetRect& box) {
    int ink = 0;
    // The steps are one pixel long (1/8 mm), and the window keeps to the middle, so the cell's
    // outline and the key column's frame are not counted as ink.
    for (double x = box.Left + 0.35 * box.Width; x < box.Left + 0.65 * box.Width; x += 1 / PixelsPerMm)
        for (double y = box.Top + 0.35 * box.Height; y < box.Top + 0.7 * box.Height; y += 1 / PixelsPerMm)
            ink += At(image, x, y).lightness() < 160 ? 1 : 0;
    return ink;
}

TEST(WorksheetPainter, CellsAreOutlinedAndTheKeyColumnShaded) {
    const WorksheetLayout layout = LayOutSheet(BuiltInPuzzle, U"Учитель");
    const QImage worksheet = Painted(layout.Worksheet);
    for (const SheetCell& cell : layout.Worksheet.Cells) {
        // Row and index in one number: row 3, index 4 shows as 304 in a failure.
        SCOPED_TRACE(cell.Row * 100 + cell.Index);
        const SheetRect& b = cell.Box;
        // Four fifths of the way across and down lies between the middle, where a letter would
        // stand, and the edges, so only the cell's background is sampled.
        const QColor inside = At(worksheet, b.Left + 0.8 * b.Width, b.Top + 0.8 * b.Height);
        if (cell.Key) {
            // The shade has to differ from white and yet stay light.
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
        // 0.3 mm is 2.4 pixels, so the sample lies two or three pixels in from the left edge: the
        // frame must still cover it, a plain outline must not. At 80% of the height it also passes
        // below the letter.
        if (cell.Key) {
            EXPECT_LT(nearEdge.lightness(), 100);
        } else if (cell.Index != BuiltInPuzzle.keyCellInRow(cell.Row) + 1) {
            EXPECT_GT(nearEdge.lightness(), 200);
        }
    }
}

// The result is not rounded to whole pixels, which is why rectangles are compared through Near.
QRectF Pixels(const SheetRect& r) {
    return {r.Left * PixelsPerMm, r.Top * PixelsPerMm, r.Width * PixelsPerMm, r.Height * PixelsPerMm};
}

// Compares all four edges to within half a pixel, so a box of the right size in the wrong place
// does not match.
bool Near(const QRectF& a, const QRectF& b) {
    return std::abs(a.left() - b.left()) < 0.5 && std::abs(a.top() - b.top()) < 0.5 &&
           std::abs(a.right() - b.right()) < 0.5 && std::abs(a.bottom() - b.bottom()) < 0.5;
}

TEST(WorksheetPainter, TheTaskAndTheKeywordBoxesAreTextAndRectanglesEmptyForThePupils) {
    const WorksheetLayout layout = LayOutSheet(BuiltInPuzzle, U"Учитель");
    const char* const task = "Впишите ответы в строки. В выделенном столбце получится ключевое слово.";
    for (const SheetPage* page : {&layout.Worksheet, &layout.AnswerKey}) {
        const bool key = page == &layout.AnswerKey;
        SCOPED_TRACE(key ? "answer key" : "worksheet");
        testing::RecordingDevice device(qRound(SheetWidth * PixelsPerMm), qRound(SheetHeight * PixelsPerMm));
        {
            // The inner block ends the painter before the recording is read.
            QPainter painter(&device);
            PaintSheetPage(painter, QRectF(0, 0, device.width(), device.height()), *page);
        }
        const testing::RecordingEngine& drawn = device.engine;
        EXPECT_EQ(drawn.Pictures, 0);
        EXPECT_EQ(drawn.Shapes, 0);
        QStringList texts;
        for (const auto& t : drawn.Texts) texts << t.Text;
        // The list is searched for a whole entry, so the task must reach the device as a single
        // text item; split into two lines it would not be found.
        EXPECT_EQ(texts.contains(QString::fromUtf8(task)), !key) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Ключевое слово:")));

        // One box for each of the ten letters of the keyword. The loop below indexes the keyword
        // by box, so a wrong count stops the test here.
        ASSERT_EQ(page->KeywordBoxes.size(), 10u);
        const std::u32string keyword = U"ГИПОТЕНУЗА";
        for (std::size_t i = 0; i < page->KeywordBoxes.size(); ++i) {
            const QRectF box = Pixels(page->KeywordBoxes[i]);
            EXPECT_TRUE(std::any_of(drawn.Rects.begin(), drawn.Rects.end(),
                                    [&](const QRectF& r) { return Near(r, box); }))
                << "box " << i;
            // A text belongs to the box that holds its baseline's left end, raised by one pixel.
            // The length check passes over longer texts that might start inside a box.
            const auto letter = std::find_if(drawn.Texts.begin(), drawn.Texts.end(), [&](const auto& t) {
                return box.contains(t.At - QPointF(0, 1)) && t.Text.size() == 1;
            });
            if (key) {
                // Stops before the iterator is dereferenced when no letter was found.
                ASSERT_NE(letter, drawn.Texts.end()) << "box " << i;
                // Matching by position also checks the order: box 0 must hold the first letter, Г,
                // and box 9 the last, А.
                EXPECT_EQ(letter->Text, SheetQString(keyword.substr(i, 1)));
            } else {
                EXPECT_EQ(letter, drawn.Texts.end()) << "box " << i;
            }
        }
        // And on paper: the pupils' boxes outlined and empty, the answer key's filled.
        const QImage picture = Painted(*page);
        for (const SheetRect& box : page->KeywordBoxes) {
            EXPECT_LT(At(picture, box.Left, box.Top + box.Height / 2).lightness(), 200) << "left edge";
            EXPECT_EQ(InkInTheMiddle(picture, box) > 0, key);
        }
    }
}

TEST(WorksheetPainter, TheCopiesAreThePupilsSheetsAndTheAnswerKeyComesOnceAfterThem) {
    const WorksheetLayout layout = LayOutSheet(BuiltInPuzzle, U"");
    // Zero copies still give one pupils' sheet, and the number of copies never multiplies the
    // answer key: five copies of it alone are a single K.
    const struct {
        WorksheetPages pages;
        int copies;
        const char* order;
    } cases[] = {{WorksheetPages::Worksheet, 1, "W"}, {WorksheetPages::Worksheet, 3, "WWW"},
                 {WorksheetPages::Worksheet, 0, "W"}, {WorksheetPages::AnswerKey, 5, "K"},
                 {WorksheetPages::Both, 1, "WK"},     {WorksheetPages::Both, 3, "WWWK"}};
    for (const auto& c : cases) {
        std::string order;
        // Pages are told apart by address, so PagesInOrder has to return pointers into this layout
        // and not to copies; any other pointer shows as a question mark.
        for (const SheetPage* page : PagesInOrder(layout, c.pages, c.copies))
            order += page == &layout.Worksheet ? 'W' : page == &layout.AnswerKey ? 'K' : '?';
        EXPECT_EQ(order, c.order) << static_cast<int>(c.pages) << " × " << c.copies;
    }
}

TEST(WorksheetPainter, OnlyAPagedDeviceTakesBothPages) {
    QImage image = Picture();
    QPainter painter(&image);
    const QRectF sheet(image.rect());
    // A picture has no second page to turn to, so asking for both is refused, while a single page
    // on the same painter succeeds.
    EXPECT_FALSE(PaintWorksheet(painter, sheet, BuiltInPuzzle, U"", WorksheetPages::Both));
    EXPECT_TRUE(PaintWorksheet(painter, sheet, BuiltInPuzzle, U"", WorksheetPages::AnswerKey));
    painter.end();
    const WorksheetLayout layout = LayOutSheet(BuiltInPuzzle, U"");
    // The true result is not taken on its word: the first cell of the answer key must really hold
    // ink. The layout is built from the same puzzle and empty credit, so its boxes match what was
    // painted.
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
    // At A4's 210 mm the sheet is 1680 pixels wide and the picture 3360, so the copy takes 1680
    // columns from column 840 on.
    const QImage centre = wide.copy(wide.width() / 4, 0, wide.width() / 2, wide.height());
    // Full height keeps the scale at 8 pixels a millimetre, so the centred page must equal the one
    // painted alone, pixel for pixel.
    EXPECT_EQ(centre, Painted(layout.AnswerKey));
}

}  // namespace
}  // namespace crossword
