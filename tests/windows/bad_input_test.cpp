// Whatever a keyboard, the clipboard or a drag can deliver, a cell keeps at
// most one letter а..я.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

// The range runs from U+0430 to U+044F without a gap. ё is U+0451, outside it, and the capitals
// lie below it.
bool Accepted(char32_t c) { return c >= U'а' && c <= U'я'; }

// One key press with this text straight into the cell, as the window system delivers it.
void PressInto(TEdit* cell, char32_t code) {
    // Not fromUcs4 alone, which would take U+FEFF for a byte-order mark and drop it.
    const QString text =
        code <= 0xFFFF ? QString(QChar(static_cast<char16_t>(code))) : QString::fromUcs4(&code, 1);
    // The key code says nothing, so only the text decides what the cell does. sendEvent delivers
    // at once, and the caller can check the cell right after.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(cell, &press);
}

TEST(BadInput, EveryCodePointAsAKeyIntoAFilledCell) {
    WindowDriver w;
    TEdit* cell = w.Cell(8);
    const PlayState& board = w.form->game().state();
    std::vector<char32_t> codes;
    for (char32_t c = 1; c <= 0xFFFF; ++c)
        if (c < 0xD800 || c > 0xDFFF) codes.push_back(c);  // surrogates are no characters
    // Six code points above U+FFFF, each reaching the cell as two UTF-16 units; neither half may
    // be kept.
    for (char32_t c : {0x10000u, 0x1F600u, 0x1F44Du, 0x20000u, 0xE0001u, 0x10FFFFu}) codes.push_back(c);

    int wrong = 0;
    for (char32_t c : codes) {
        // The «б» goes in first so that a refused character shows its effect: the cell must end up
        // empty, not keep the «б».
        PressInto(cell, U'б');
        PressInto(cell, c);
        const Cell& held = board.cell(8);
        const bool right = Accepted(c) ? held.Letter == c && cell->text() == QString::fromUcs4(&c, 1)
                                       : held.empty() && cell->text().isEmpty();
        // Tab, Delete and the like produce no character: the edit control keeps the letter.
        const bool noCharacter = c == U'\t' || c == 0x7F;
        if (!right && !(noCharacter && held.Letter == U'б')) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
            // The eleventh failure ends the test, so that a fault common to thousands of
            // characters does not flood the output.
            if (++wrong > 10) return;
        }
        // A letter can move the focus on to another cell; each round has to start with cell 8
        // focused.
        if (w.FocusedCell() != 8) w.Cell(8)->setFocus();
    }
    for (int n = 1; n <= board.CellCount(); ++n)
        ASSERT_TRUE(board.cell(n).empty() || Accepted(board.cell(n).Letter)) << n;
}

QString Repeated(const QString& text, int times) {
    QString all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

struct Delivery {
    const char* name;
    QString text;
    QString held;
};

// held is the first character of the text within а..я: in «ЁЖИКёж» the capitals and both ё are
// passed over, which leaves «ж». The first entry is a ten-letter word a thousand times over.
const Delivery Deliveries[] = {
    {"ten thousand letters", Repeated("гипотенуза", 1000), "г"},
    {"Latin", "Hello", ""},
    {"right-to-left", "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627", ""},
    {"right-to-left then a letter", "\u202Eабв", "а"},
    {"emoji", "😀👍🏽", ""},
    {"emoji then a letter", "😀е", "е"},
    {"combining marks", "и\u0306\u0301\u0308", "и"},
    {"capitals and ё", "ЁЖИКёж", "ж"},
    {"control characters", "\t\r\n\x1b", ""},
};

TEST(BadInput, PastedTextLeavesAtMostOneLetter) {
    WindowDriver w;
    for (const auto& [name, text, held] : Deliveries) {
        // With the old letter selected, the paste replaces it; otherwise the letter of the round
        // before could pass for this round's result.
        w.Cell(20)->selectAll();
        QApplication::clipboard()->setText(text);
        w.Cell(20)->paste();
        EXPECT_EQ(w.Cell(20)->text(), held) << name;
        // Cell 20 is the second of row 3. Reading the whole row shows that the rest of the text
        // did not run on into the neighbouring cells.
        EXPECT_EQ(QString::fromStdU32String(w.form->game().RowText(3)), held) << name;
    }
}

TEST(BadInput, DroppedTextLeavesAtMostOneLetter) {
    WindowDriver w;
    TEdit* cell = w.Cell(20);
    for (const auto& [name, text, held] : Deliveries) {
        cell->clear();
        QMimeData data;
        data.setText(text);
        const QPointF middle(cell->width() / 2.0, cell->height() / 2.0);
        // As in a real drag, the enter event comes before the drop, both sent straight to the
        // cell.
        QDragEnterEvent enter(middle.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &enter);
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &drop);
        EXPECT_EQ(cell->text(), held) << name;
        const Cell& model = w.form->game().state().cell(20);
        EXPECT_EQ(model.empty() ? QString() : QString::fromUcs4(&model.Letter, 1), held) << name;
    }
}

// Dropped beside a letter the cell already holds: still one letter, never two.
TEST(BadInput, TextDroppedBesideALetter) {
    WindowDriver w;
    TEdit* cell = w.Cell(20);
    for (const QString& dropped : {QString("б"), QString("бвг"), QString("😀б")}) {
        w.Click(cell);
        w.Type("а");
        QMimeData data;
        data.setText(dropped);
        // Two pixels from the right edge, so that the text is dropped behind the «а» and not in
        // front of it.
        const QPointF end(cell->width() - 2.0, cell->height() / 2.0);
        QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &drop);
        // Which letter survives is left open: the cell must hold exactly one, it must be within
        // а..я, and the board must hold the same one.
        ASSERT_EQ(cell->text().size(), 1) << dropped.toStdString();
        const Cell& model = w.form->game().state().cell(20);
        EXPECT_TRUE(Accepted(model.Letter)) << dropped.toStdString();
        EXPECT_EQ(cell->text(), QString::fromUcs4(&model.Letter, 1)) << dropped.toStdString();
    }
}

}  // namespace
}  // namespace crossword
