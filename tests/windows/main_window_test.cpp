/*
 * Drives the crossword's main window with simulated keys, clicks and pastes, and compares
 * geometry, colours, focus, messages and painted pixels with fixed values. The keyboard tests go
 * through a WindowDriver, which holds the form, records dialogs in messages and hands them to
 * onDialog where a test sets it. Two tests build the form on a DisplaySession over a FakeDisplay,
 * because they choose its size mode. Rows and cells count from 1, but the arrays c, v and Lbl from
 * 0.
 */
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "qt_text.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

// Typed from cell 1, the joined answers fill the whole board, because each accepted letter moves
// the focus on and the cell numbers run on from row to row: row 1 ends at 7, row 2 begins at 8.
QString AllAnswers() {
    QString all;
    for (const auto& row : BuiltInPuzzle.Rows) all += ToQString(row.Answer);
    return all;
}

QColor CellColour(const TEdit* cell) { return cell->palette().color(QPalette::Base); }

const QColor Yellow(250, 250, 170), Cyan(210, 250, 250);

TEST(MainWindow, FillsA1024By768ScreenAsDesigned) {
    WindowDriver w;
    TForm1& f = *w.form;
    EXPECT_EQ(f.geometry(), QRect(0, 0, 1024, 768)) << "the window covers the monitor";
    EXPECT_TRUE(f.isFullScreen());
    // Buttons and cells are placed relative to this form, not to the window: cell 1 at x 347 is at
    // 349 on the monitor.
    EXPECT_EQ(f.ClientArea->geometry(), QRect(2, 2, 1020, 764)) << "the form, 2 px in from each edge";
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(f.Button1->geometry(), QRect(632, 695, 99, 25));
    EXPECT_EQ(f.Button2->geometry(), QRect(856, 695, 99, 25));
    EXPECT_EQ(f.Button1->text(), "подсказка");
    EXPECT_EQ(f.Button2->text(), "закрыть");
    EXPECT_EQ(f.Label2->text(), "Кроссворд \"  Зелмарит\"");
    EXPECT_EQ(f.Label2->geometry(), QRect(64, 60, 897, 43));
    EXPECT_EQ(f.Label3->text(), "по горизонтали");
    EXPECT_FALSE(f.Label1->isEnabled());
    EXPECT_EQ(f.Label1->pos(), QPoint(656, 122));

    const int lefts[] = {314, 190, 376, 376, 376, 407, 283, 438, 314, 283};
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(f.c[r - 1]->geometry(), QRect(lefts[r - 1], 153 + 31 * (r - 1), 32, 22));
        EXPECT_EQ(f.c[r - 1]->text(), QStringLiteral("%1.").arg(r));
        EXPECT_TRUE(f.c[r - 1]->isVisible());
        EXPECT_FALSE(f.v[r - 1]->isVisible());
        EXPECT_EQ(f.v[r - 1]->geometry(), QRect(104, 149 + 31 * (r - 1), 31, 30));
        EXPECT_EQ(f.Lbl[r - 1]->geometry(), QRect(72, 512 + 16 * (r - 1), 881, 18));
    }
    EXPECT_EQ(f.Lbl[0]->text(), "1. Математик древности.");
    EXPECT_EQ(f.Lbl[9]->text(), "10. Отрезок в треугольнике.");

    // Liberation Sans bold at 14 points and 96 dpi is 21 pixels high, plus six border widths.
    const int height = 27;
    // A row's first cell is 33 px right of its number and each further one adds 31 px. Row 1 gives
    // 314 + 33 = 347; cell 73, the sixth in row 10, gives 283 + 33 + 5 * 31 = 471, and its top is
    // 149 + 9 * 31 = 428.
    EXPECT_EQ(w.Cell(1)->geometry(), QRect(347, 149, 30, height));
    EXPECT_EQ(w.Cell(30)->geometry(), QRect(750, 211, 30, height));
    EXPECT_EQ(w.Cell(73)->geometry(), QRect(471, 428, 30, height));
}

TEST(MainWindow, FontsResolveToTheMetricCompatibleFamilies) {
    WindowDriver w;
    // QFontInfo reports the font really chosen, where QFont would repeat the request, so the test
    // fails on a machine without these families.
    EXPECT_EQ(QFontInfo(w.form->Label2->font()).family(), "Liberation Serif");
    EXPECT_TRUE(QFontInfo(w.form->Label2->font()).italic());
    EXPECT_EQ(QFontInfo(w.form->Lbl[0]->font()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(w.form->Lbl[0]->font()).pixelSize(), 16);
    EXPECT_EQ(QFontInfo(w.Cell(1)->font()).family(), "Liberation Sans");
    EXPECT_TRUE(QFontInfo(w.Cell(1)->font()).bold());
}

TEST(MainWindow, StartsOnCellOneInItsColours) {
    WindowDriver w;
    EXPECT_EQ(w.FocusedCell(), 1);
    EXPECT_EQ(CellColour(w.Cell(1)), Yellow);
    // Cells 5 and 73 both stand at x 471 (347 + 4 * 31 for cell 5), in the column marked in cyan.
    // Cell 2 lies outside it and keeps the form's own base colour.
    EXPECT_EQ(CellColour(w.Cell(5)), Cyan);
    EXPECT_EQ(CellColour(w.Cell(73)), Cyan);
    EXPECT_EQ(CellColour(w.Cell(2)), w.form->palette().color(QPalette::Base));
}

// Each key's release, in the cell focused by then, checks the rows: the
// release of the row's last letter shows its picture, the next one's hides it.
TEST(MainWindow, TypingALetterMovesOnAndChecksOnRelease) {
    WindowDriver w;
    QLabel* solved = w.form->v[0];
    // Six letters leave the focus on cell 7, the last of row 1, so that the seventh can be pressed
    // and released in separate steps.
    w.Type("пифаго");
    w.Press(Qt::Key(u'Р'), "р");
    EXPECT_EQ(w.Cell(7)->text(), "р");
    EXPECT_EQ(w.FocusedCell(), 8);
    EXPECT_EQ(CellColour(w.Cell(8)), Yellow);
    EXPECT_EQ(w.form->game().state().CurCell, 7);
    EXPECT_FALSE(solved->isVisible()) << "the press checks nothing";
    w.Release(Qt::Key(u'Р'), "р");
    EXPECT_TRUE(solved->isVisible()) << "the release checks";

    w.Click(w.Cell(7));
    w.Press(Qt::Key(u'Х'), "х");
    EXPECT_TRUE(solved->isVisible());
    w.Release(Qt::Key(u'Х'), "х");
    EXPECT_FALSE(solved->isVisible()) << "so does the next one";
}

// Each key here carries a character the cells refuse, among them ё and the capital of a letter
// they take. It still acts on the cell: the old letter goes and the focus moves on.
TEST(MainWindow, RejectedKeysEmptyTheCellAndMoveOn) {
    WindowDriver w;
    const std::pair<Qt::Key, QString> keys[] = {
        {Qt::Key(0x41F), "П"},  {Qt::Key_7, "7"},          {Qt::Key_Space, " "},  {Qt::Key_P, "p"},
        {Qt::Key_Return, "\r"}, {Qt::Key_Backspace, "\b"}, {Qt::Key(0x401), "ё"},
    };
    for (const auto& [key, text] : keys) {
        SCOPED_TRACE(text.toStdString());
        w.Click(w.Cell(10));
        w.Type("б");
        // Typing б has moved the focus to 11, so a second click is needed to send the key to the
        // filled cell 10.
        w.Click(w.Cell(10));
        w.Key(key, text);
        EXPECT_EQ(w.Cell(10)->text(), "");
        EXPECT_EQ(w.FocusedCell(), 11);
    }
}

TEST(MainWindow, KeysWithoutACharacterKeepTheEditControlsOwnBehaviour) {
    WindowDriver w;
    w.Type("п");
    w.Click(w.Cell(1));
    // End and then Left leave the caret in front of the single letter whatever the click did to
    // it, so Delete has something to remove.
    QTest::keyClick(w.Cell(1), Qt::Key_End);
    QTest::keyClick(w.Cell(1), Qt::Key_Left);
    EXPECT_EQ(w.FocusedCell(), 1) << "arrows move the caret, not the focus";
    QTest::keyClick(w.Cell(1), Qt::Key_Delete);
    EXPECT_EQ(w.Cell(1)->text(), "");
    EXPECT_TRUE(w.form->game().state().cell(1).empty()) << "the game follows the edit";
}

// What the window draws around and under the controls: a dark margin at the
// monitor's edge, then the form's black outline, its white field, and the
// background picture from 4 px in.
TEST(MainWindow, PaintsTheMarginTheOutlineAndTheField) {
    WindowDriver w;
    const QImage shot = w.form->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1024, 768));
    const QRgb margin = qRgb(0x20, 0x20, 0x20), black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // The form covers x 2 to 1021 and y 2 to 765 (2 + 1020 - 1 and 2 + 764 - 1). Its outline is
    // tested on those edges, the margin outside them and the white field one pixel further in.
    const struct {
        QPoint at;
        QRgb colour;
    } points[] = {
        {{0, 0}, margin}, {{1, 1}, margin},     {{1023, 767}, margin}, {{1022, 400}, margin},
        {{2, 2}, black},  {{1021, 765}, black}, {{500, 2}, black},     {{2, 500}, black},
        {{3, 3}, white},  {{1020, 764}, white}, {{5, 3}, white},
    };
    for (const auto& p : points) EXPECT_EQ(shot.pixel(p.at), p.colour) << p.at.x() << ", " << p.at.y();
    EXPECT_NE(shot.pixel(6, 6), white) << "the background picture starts 4 px into the form";
}

TEST(MainWindow, WholeCrosswordTypedEndsInTheCompletionMessage) {
    WindowDriver w;
    w.Type(AllAnswers());
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].caption, "Готово!");
    EXPECT_EQ(w.messages[0].text, "Отлично!");
    // The press of the last letter moves the focus from cell 73 round to cell 1, and its release
    // there brings up the message, so cell 1 has the focus before and after.
    EXPECT_EQ(w.messages[0].focusBefore, w.Cell(1));
    EXPECT_EQ(w.FocusedCell(), 1) << "the focus is back where it was";
    // Each picture starts 20 px left of its row's number, 314 - 20 = 294 for row 1, except in row
    // 10, where it is 30 px: 283 - 30 = 253.
    const int lefts[] = {294, 170, 356, 356, 356, 387, 263, 418, 294, 253};
    for (int r = 1; r <= RowCount; ++r) {
        EXPECT_TRUE(w.form->v[r - 1]->isVisible()) << r;
        EXPECT_EQ(w.form->v[r - 1]->pos(), QPoint(lefts[r - 1], 149 + 31 * (r - 1))) << r;
    }
    EXPECT_TRUE(w.form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

    w.Key(Qt::Key_Shift, "");
    EXPECT_EQ(w.messages.size(), 2u) << "every release in a cell shows it again";
}

// However the pupil closes the completion message, it stays closed: the
// release of a key whose press closed it is no key release in a cell. The
// next key released in a cell shows it again, as every key release does.
struct Closing {
    const char* name;
    void (*close)(TForm2& dialog);
    Qt::Key releasedInTheCell;  // after the dialog has closed; 0 for none
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Closing& c, std::ostream* out) { *out << c.name; }

class CompletionMessage : public ::testing::TestWithParam<Closing> {};

TEST_P(CompletionMessage, StaysClosedUntilTheNextKeyRelease) {
    const Closing& closing = GetParam();
    WindowDriver w;
    int shown = 0;
    w.onDialog = [&](TForm2& d) {
        // Only the first showing is closed in the way under test. The button closes later ones, so
        // that the last key below can bring the message up again.
        if (++shown == 1)
            closing.close(d);
        else
            d.Button1->click();
    };
    w.Type(AllAnswers());
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w.dialog->isVisible());
    if (closing.releasedInTheCell) {
        // The key was pressed in the dialog and comes up in the main window. A cell must have the
        // focus at this point, or the unchanged count would prove nothing.
        w.Release(closing.releasedInTheCell, closing.releasedInTheCell == Qt::Key_Return ? "\r" : " ");
        EXPECT_NE(w.FocusedCell(), 0);
        EXPECT_EQ(shown, 1);
    }
    w.Key(Qt::Key_Shift, QString());  // an ordinary key release in a cell
    EXPECT_EQ(shown, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompletionMessage,
    ::testing::Values(
        Closing{"Enter",
                [](TForm2& d) {
                    QTest::sendKeyEvent(QTest::Press, d.windowHandle(), Qt::Key_Return, "\r", Qt::NoModifier);
                },
                Qt::Key_Return},
        Closing{"Space",
                [](TForm2& d) {
                    // A Qt push button clicks when Space is released, so both halves of the key go
                    // to the dialog and none is left for the cell.
                    QTest::sendKeyEvent(QTest::Press, d.windowHandle(), Qt::Key_Space, " ", Qt::NoModifier);
                    QTest::sendKeyEvent(QTest::Release, d.windowHandle(), Qt::Key_Space, " ", Qt::NoModifier);
                },
                Qt::Key(0)},
        Closing{"Mouse", [](TForm2& d) { QTest::mouseClick(d.Button1, Qt::LeftButton); }, Qt::Key(0)},
        Closing{"CloseBox", [](TForm2& d) { d.close(); }, Qt::Key(0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindow, HintShowsTheCurrentRowAndKeepsTheButtonFocused) {
    WindowDriver w;
    w.Click(w.form->Button1);
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].caption, "Подсказка");
    EXPECT_EQ(w.messages[0].text, "пифагор");
    EXPECT_EQ(QApplication::focusWidget(), w.form->Button1);

    w.Type("п");  // reaches no cell
    EXPECT_EQ(w.Cell(1)->text(), "");
    w.Key(Qt::Key_Space, " ");  // another hint, counted
    EXPECT_EQ(w.messages.size(), 2u);
    EXPECT_EQ(w.form->game().state().HintCount, 2);

    // Clicking cell 8, the first of row 2, makes that row the current one; pressing the button
    // does not change it, so the hint gives row 2's answer.
    w.Click(w.Cell(8));
    w.Click(w.form->Button1);
    EXPECT_EQ(w.messages.back().text, "биссектриса");

    w.Click(w.Cell(1));
    // Three hints have been taken by now, and with a hint count above zero the closing words
    // differ from the Отлично! of an unaided solution.
    w.Type(AllAnswers());
    EXPECT_EQ(w.messages.back().text, "С подсказкой и я бы сумел!");
}

// Both in the layer above other windows: the panels stay below while the
// dialog has the keyboard.
TEST(MainWindow, MainWindowAndTheDialogStayOnTopWhileTheDialogIsOpen) {
    WindowDriver w;
    bool onTop = false, dialogOnTop = false, modal = false;
    w.onDialog = [&](TForm2& d) {
        onTop = w.form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        dialogOnTop = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        modal = QApplication::activeModalWidget() == &d;
        d.Button1->click();
    };
    w.Click(w.form->Button1);
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(dialogOnTop);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(w.form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

// Row 8 is filled in by pasting, which runs no check: only a key release in
// a cell shows that the row is solved.
TEST(MainWindow, TabOrderIsButtonsThenCellsAndRunsTheCheckOnRelease) {
    WindowDriver w;
    const int row8 = w.form->game().layout().LastCellOfRow(7) + 1;
    // Replaces a cell's content through the clipboard, with no key event and so no check.
    // Selecting first makes the new letter overwrite the old one.
    auto paste = [&](int n, const QString& letter) {
        QApplication::clipboard()->setText(letter);
        w.Cell(n)->selectAll();
        w.Cell(n)->paste();
    };
    for (int i = 0; i < 4; ++i) paste(row8 + i, QStringLiteral("угол").at(i));
    QLabel* solved = w.form->v[7];
    // Cell 73 is the last stop before the buttons. A Tab moves the focus on its press, so its
    // release reaches the newly focused widget: a button twice, then cell 1.
    w.Click(w.Cell(73));
    w.Key(Qt::Key_Tab, "\t");
    EXPECT_EQ(QApplication::focusWidget(), w.form->Button1);
    w.Key(Qt::Key_Tab, "\t");
    EXPECT_EQ(QApplication::focusWidget(), w.form->Button2);
    EXPECT_FALSE(solved->isVisible()) << "releases on the buttons check nothing";
    w.Key(Qt::Key_Tab, "\t");
    EXPECT_EQ(w.FocusedCell(), 1);
    EXPECT_TRUE(solved->isVisible()) << "the release in cell 1 checks";
    // Cell 1 was yellow at the start and lost that when cell 73 was clicked; coming back by Tab
    // does not restore it.
    EXPECT_EQ(CellColour(w.Cell(1)), QColor(Qt::white)) << "Tab colours nothing";
    w.Key(Qt::Key_Backtab, "", Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.form->Button2);

    // Row 8 is spoiled while Button2 has the focus. Its picture therefore stays until Tab brings
    // the next release into cell 1.
    paste(row8, QStringLiteral("а"));
    w.Key(Qt::Key_Tab, "\t");
    EXPECT_FALSE(solved->isVisible()) << "so does the next release there";
}

struct CloseCase {
    const char* name;
    std::function<void(WindowDriver&)> close;
};

TEST(MainWindow, EscapeOrTheCloseButtonClosesTheWindow) {
    const CloseCase cases[] = {
        {"Escape in a cell", [](WindowDriver& w) { w.Key(Qt::Key_Escape, "\x1b"); }},
        {"Escape on a button",
         [](WindowDriver& w) {
             w.form->Button1->setFocus();
             w.Key(Qt::Key_Escape, "\x1b");
         }},
        {"the close button", [](WindowDriver& w) { w.Click(w.form->Button2); }},
    };
    for (const auto& [name, close] : cases) {
        SCOPED_TRACE(name);
        WindowDriver w(1280, 1024);
        close(w);
        EXPECT_FALSE(w.form->isVisible());
        EXPECT_TRUE(w.messages.empty());
        EXPECT_EQ(w.display.restores, 0);  // the window restores nothing itself
        // Closing only hides the window; the old size returns when the driver's objects are
        // destroyed, which is why the restore count is checked on both sides of this call.
        w.Destroy();
        ASSERT_EQ(w.display.requests.size(), 1u);
        EXPECT_EQ(w.display.requests[0], (ScreenSize{1024, 768}));
        EXPECT_EQ(w.display.restores, 1);
        EXPECT_EQ(w.display.PrimaryMonitor(), (MonitorGeometry{0, 0, 1280, 1024}));
    }
}

// The form as designed on a larger window: the board where the design puts
// it, and the margin's colour all round the form's outline.
TEST(MainWindow, FormAsDesignedStandsInTheMarginWithItsDesignedBoard) {
    // The switch is refused, so the window keeps 1024 by 819 and the form is centred in it: (819 -
    // 764) / 2 gives 27 in whole pixels, with the outline at y 27 and 27 + 764 - 1 = 790.
    testing::FakeDisplay display(1024, 819, /*refuses=*/true);
    const DisplaySession session(display);
    TForm1 form(session.Monitor(), BuiltInPuzzle, std::nullopt, FormSize::AsDesigned);
    form.show();
    EXPECT_EQ(form.FormWidth, 1020);
    EXPECT_EQ(form.FormHeight, 764);
    EXPECT_EQ(form.cell(1)->geometry().topLeft(), QPoint(347, 149)) << "in the form, as at 1024 x 768";
    EXPECT_EQ(form.Button2->geometry(), QRect(856, 695, 99, 25));
    const QImage shot = form.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1024, 819));
    const QRgb margin = qRgb(0x20, 0x20, 0x20), black = qRgb(0, 0, 0);
    const struct {
        QPoint at;
        QRgb colour;
    } points[] = {
        {{0, 0}, margin},   {{512, 26}, margin},   {{512, 791}, margin}, {{1023, 818}, margin},
        {{1, 400}, margin}, {{1022, 400}, margin}, {{2, 27}, black},     {{1021, 790}, black},
    };
    for (const auto& p : points) EXPECT_EQ(shot.pixel(p.at), p.colour) << p.at.x() << ", " << p.at.y();
}

TEST(MainWindow, DisplayThatRefusesTheSwitchKeepsItsSize) {
    WindowDriver w(1280, 1024, /*refuses=*/true);
    // The form takes the monitor less 2 px on each side, 1280 - 4 = 1276. The board moves right by
    // half the gain, (1276 - 1020) / 2 = 128, so cell 5 goes from 471 to 599, while vertical
    // positions stay as designed.
    EXPECT_EQ(w.form->ClientArea->geometry(), QRect(2, 2, 1276, 1020));
    EXPECT_EQ(w.form->game().layout().BoardLeft, 351);
    EXPECT_EQ(w.Cell(5)->x(), 599);
    EXPECT_EQ(w.Cell(1)->y(), 149);
    EXPECT_EQ(w.form->Button1->y(), 695);
    EXPECT_EQ(w.form->Lbl[0]->y(), 512);
    EXPECT_EQ(w.form->Lbl[9]->y(), 656);
}

// With a second monitor the screen is larger than the primary monitor, which
// need not lie at its origin: the window covers the primary, and the form
// stands centred on it. Where the design is scaled to an output (in the
// output's scaled pixels here), the form keeps its designed size.
TEST(MainWindow, IsSizedAndCentredOnThePrimaryMonitor) {
    // Where the switch succeeds, the size changes but the monitor's corner stays, so the window
    // keeps x 1280 or y 1024. The designed form is centred with halves dropped: (1365 - 1020) / 2
    // gives 172.
    const struct {
        const char* name;
        MonitorGeometry primary;
        bool refuses;
        FormSize size;
        QRect window;
        QRect form;  // on the screen
    } cases[] = {
        {"right of another monitor",
         {1280, 0, 1280, 1024},
         false,
         FormSize::FillsMonitor,
         {1280, 0, 1024, 768},
         {1282, 2, 1020, 764}},
        {"below another monitor",
         {0, 1024, 1280, 1024},
         false,
         FormSize::FillsMonitor,
         {0, 1024, 1024, 768},
         {2, 1026, 1020, 764}},
        {"refusing the switch",
         {1280, 0, 1280, 1024},
         true,
         FormSize::FillsMonitor,
         {1280, 0, 1280, 1024},
         {1282, 2, 1276, 1020}},
        {"as designed, on a scaled 5:4 output",
         {0, 0, 1024, 819},
         true,
         FormSize::AsDesigned,
         {0, 0, 1024, 819},
         {2, 27, 1020, 764}},
        {"as designed, on a scaled 16:9 output",
         {0, 0, 1365, 768},
         true,
         FormSize::AsDesigned,
         {0, 0, 1365, 768},
         {172, 2, 1020, 764}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeDisplay display(c.primary, c.refuses);
        const DisplaySession session(display);
        TForm1 form(session.Monitor(), BuiltInPuzzle, std::nullopt, c.size);
        form.show();
        EXPECT_EQ(form.geometry(), c.window);
        EXPECT_EQ(form.ClientArea->geometry().translated(form.pos()), c.form);
        EXPECT_EQ(form.FormWidth, c.form.width());
    }
}

}  // namespace
}  // namespace crossword
