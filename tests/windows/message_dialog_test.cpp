/*
 * Checks the message dialog, reached in most tests through the hint button of the main window.
 * That click returns only after the dialog has closed, so whatever holds while it is open is read
 * in the onDialog callback, kept in local variables and compared afterwards. The callbacks also
 * close the dialog themselves.
 */
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

TEST(MessageDialog, DesignedSizeAndControls) {
    WindowDriver w;
    TForm2& d = *w.dialog;
    EXPECT_EQ(d.size(), QSize(400, 174));
    EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "not resizable";
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(d.Button1->text(), "ОК");
    EXPECT_EQ(d.Button1->geometry(), QRect(152, 136, 75, 25));
    EXPECT_EQ(d.Image1->geometry(), QRect(240, 8, 150, 150));
    EXPECT_FALSE(d.Image1->pixmap().isNull());
    EXPECT_EQ(d.Label1->pos(), QPoint(8, 16));
}

// The message is one line whose left edge stays put; a long word widens it.
TEST(MessageDialog, LabelFitsItsTextOnOneLine) {
    WindowDriver w;
    std::vector<int> widths;
    w.onDialog = [&](TForm2& d) {
        widths.push_back(d.Label1->width());
        EXPECT_EQ(d.Label1->x(), 8);
        EXPECT_EQ(d.Label1->height(), d.Label1->sizeHint().height());
        d.Button1->click();
    };
    w.Click(w.form->Button1);  // пифагор
    // Rows 1 and 2 take 7 + 11 = 18 cells, so cell 25 lies in row 3, whose answer is longer than
    // that of row 1.
    w.Click(w.Cell(25));
    w.Click(w.form->Button1);  // тупоугольный
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_GT(widths[1], widths[0]);
    EXPECT_EQ(w.messages[1].text, "тупоугольный");
}

TEST(MessageDialog, EscapeDoesNothingTheCloseBoxCloses) {
    WindowDriver w;
    bool openAfterEscape = false;
    w.onDialog = [&](TForm2& d) {
        QTest::sendKeyEvent(QTest::Click, d.windowHandle(), Qt::Key_Escape, "\x1b", Qt::NoModifier);
        // Must be read before the close below, which would hide the dialog in either case.
        openAfterEscape = d.isVisible();
        d.close();  // what the caption bar's close box does
    };
    w.Click(w.form->Button1);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_FALSE(w.dialog->isVisible());
    EXPECT_TRUE(w.form->isVisible()) << "Escape in the dialog does not reach the main window";
    EXPECT_EQ(QApplication::focusWidget(), w.form->Button1);
}

TEST(MessageDialog, CentredFirstThenLeftWhereThePupilMovedIt) {
    WindowDriver w;
    std::vector<QPoint> places;
    w.onDialog = [&](TForm2& d) {
        places.push_back(d.pos());
        // Moves the dialog on its first showing only; the second showing then tells whether the
        // place was kept or centred anew.
        if (places.size() == 1) d.move(100, 50);
        d.Button1->click();
    };
    w.Click(w.form->Button1);
    w.Click(w.form->Button1);
    ASSERT_EQ(places.size(), 2u);
    // Centred on the 1024 by 768 window, which gives (312, 297).
    EXPECT_EQ(places[0], QPoint((1024 - 400) / 2, (768 - 174) / 2));
    EXPECT_EQ(places[1], QPoint(100, 50));
}

// The program owns both windows; the window system still sees the message
// as the main window's dialog, which keeps it above that window.
TEST(MessageDialog, TransientForTheMainWindowButNotOwnedByIt) {
    WindowDriver w;
    QWindow* transientParent = nullptr;
    w.onDialog = [&](TForm2& d) {
        transientParent = d.windowHandle()->transientParent();
        d.Button1->click();
    };
    w.Click(w.form->Button1);
    EXPECT_EQ(transientParent, w.form->windowHandle());
    // Compares the drawn pixels, since two icon objects can differ and still show the same
    // picture.
    EXPECT_EQ(w.dialog->windowIcon().pixmap(48).toImage(), w.form->windowIcon().pixmap(48).toImage());

    // A Qt parent deletes its children, so a dialog owned by the form would be gone here and the
    // next line would read a destroyed object.
    w.form.reset();  // against the program's order: the dialog is not destroyed with it
    EXPECT_EQ(w.dialog->windowTitle(), "Подсказка");
}

TEST(MessageDialog, OkHasTheFocusAndEnterCloses) {
    WindowDriver w;
    QWidget* focused = nullptr;
    w.onDialog = [&](TForm2& d) {
        focused = d.focusWidget();
        // Goes to the window rather than to the button, so the key takes the dialog's own path to
        // the focused control.
        QTest::sendKeyEvent(QTest::Click, d.windowHandle(), Qt::Key_Return, "\r", Qt::NoModifier);
    };
    w.Click(w.form->Button1);
    EXPECT_EQ(focused, w.dialog->Button1);
    EXPECT_FALSE(w.dialog->isVisible());
}

}  // namespace
}  // namespace crossword
