// The letter pad for touch screens: taps type through the window's own key
// path, the pad never takes the focus and starts clear of every board, and
// the window without it shows the very pixels it showed before there was one.
#include <QAccessible>
#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "cell_entry.h"
#include "letter_pad.h"
#include "puzzle_file.h"
#include "qt_text.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

const QString Alphabet = QStringLiteral("абвгдежзийклмнопрстуфхцчшщъыьэюя");

QString AllAnswers(const Puzzle& puzzle = BuiltInPuzzle) {
    QString all;
    for (const auto& row : puzzle.Rows) all += ToQString(row.Answer);
    return all;
}

QAbstractButton* KeyOf(const WindowDriver& w, QChar letter) { return w.form->Pad->Key(letter.unicode()); }

// The pad never has the keyboard focus, nor any of its keys.
bool FocusOnThePad(const WindowDriver& w) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == w.form->Pad || w.form->Pad->isAncestorOf(focus));
}

// What the pupil did, as the game and the window show it.
struct Outcome {
    PlayState state;
    int focused = 0;
    QStringList shown;  // every cell's text
    std::vector<bool> pictures;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "focus on " << o.focused << ", CurCell " << o.state.CurCell << ", cells «"
         << o.shown.join('|').toStdString() << "», pictures";
    for (bool shown : o.pictures) *out << ' ' << shown;
    *out << ", colours";
    for (const Cell& c : o.state.Cells) *out << ' ' << std::hex << c.Color << std::dec;
    *out << ", solved " << o.state.SolvedCount << ", hints " << o.state.HintCount << ", picture lefts";
    for (const CheckPicture& p : o.state.Pictures) *out << ' ' << p.Left;
}

Outcome OutcomeOf(const WindowDriver& w) {
    Outcome o{w.form->game().state(), w.FocusedCell(), {}, {}};
    for (int n = 1; n <= w.form->game().layout().CellCount; ++n) o.shown << w.Cell(n)->text();
    for (QLabel* picture : w.form->v) o.pictures.push_back(picture->isVisible());
    return o;
}

// What the pupil does: a key, or a click on a cell (Cell).
struct Step {
    char32_t key = 0;
    int cell = 0;
};

// Row 1 typed with a wrong last letter, which is erased and typed again,
// then the whole alphabet from cell 8 on.
std::vector<Step> Steps() {
    std::vector<Step> steps;
    for (QChar key : QStringLiteral("пифагоа")) steps.push_back({key.unicode()});
    steps.insert(steps.end(), {{0, 7}, {BackspaceKey}, {0, 7}, {U'р'}});
    for (QChar key : Alphabet) steps.push_back({key.unicode()});
    return steps;
}

TEST(LetterPadWindow, EveryTapIsTheKeyPressOfItsLetterInTheFocusedCell) {
    Outcome typed;
    {
        WindowDriver w;
        for (const Step& step : Steps())
            if (step.cell)
                w.Click(w.Cell(step.cell));
            else if (step.key == BackspaceKey)
                w.Key(Qt::Key_Backspace, "\b");
            else
                w.Key(Qt::Key(QChar(char16_t(step.key)).toUpper().unicode()), QChar(char16_t(step.key)));
        typed = OutcomeOf(w);
    }
    WindowDriver w;
    w.form->ShowLetterPad();
    int focused = 1;
    for (const Step& step : Steps()) {
        if (step.cell) {
            w.Tap(w.Cell(focused = step.cell));
            continue;
        }
        SCOPED_TRACE(QString(QChar(char16_t(step.key))).toStdString());
        w.Tap(w.form->Pad->Key(step.key));
        EXPECT_EQ(w.form->game().state().CurCell, focused);
        EXPECT_EQ(w.Cell(focused)->text(), step.key == BackspaceKey ? QString() : QChar(char16_t(step.key)));
        EXPECT_EQ(w.FocusedCell(), ++focused) << "the focus moves on";
        EXPECT_FALSE(FocusOnThePad(w));
    }
    EXPECT_TRUE(w.form->v[0]->isVisible()) << "row 1 typed again";
    EXPECT_EQ(OutcomeOf(w), typed) << "taps and keys end in the same game and the same window";
}

TEST(LetterPadWindow, ACrosswordSolvedByTapsAloneEndsInTheCompletionMessage) {
    WindowDriver w;
    w.form->ShowLetterPad();
    w.onDialog = [](TForm2& d) { WindowDriver::TapNow(d.Button1); };
    for (QChar letter : AllAnswers()) {
        w.Tap(KeyOf(w, letter));
        ASSERT_FALSE(FocusOnThePad(w));
    }
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].caption, "Готово!");
    EXPECT_EQ(w.messages[0].text, "Отлично!");
    EXPECT_FALSE(w.dialog->isVisible()) << "its «ОК» closes it by touch";
    EXPECT_EQ(w.FocusedCell(), 1);
    for (QLabel* picture : w.form->v) EXPECT_TRUE(picture->isVisible());
}

TEST(LetterPadWindow, CellsTheButtonsAndTheMessageWorkByTouch) {
    WindowDriver w;
    w.form->ShowLetterPad();
    w.onDialog = [](TForm2& d) { WindowDriver::TapNow(d.Button1); };
    w.Tap(w.Cell(8));
    EXPECT_EQ(w.FocusedCell(), 8);
    EXPECT_EQ(w.form->game().state().CurCell, 8);
    EXPECT_EQ(w.Cell(8)->palette().color(QPalette::Base), QColor(250, 250, 170));
    w.Tap(KeyOf(w, u'б'));
    EXPECT_EQ(w.Cell(8)->text(), "б");

    w.Tap(w.form->Button1);
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text, "биссектриса");
    EXPECT_FALSE(w.dialog->isVisible());
    // As after a click, the keyboard stays on the button: letters reach no cell.
    EXPECT_EQ(QApplication::focusWidget(), w.form->Button1);
    w.Tap(KeyOf(w, u'и'));
    EXPECT_EQ(w.Cell(9)->text(), "");
    EXPECT_EQ(w.form->game().state().CurCell, 8);

    w.Tap(w.Cell(9));
    w.Tap(KeyOf(w, u'и'));
    EXPECT_EQ(w.Cell(9)->text(), "и");
    w.Tap(w.form->Button2);
    EXPECT_FALSE(w.form->isVisible());
}

TEST(LetterPadWindow, TwoQuickTapsOnOneKeyTypeItTwice) {
    WindowDriver w;
    w.form->ShowLetterPad();
    w.Tap(w.Cell(10));
    w.Tap(KeyOf(w, u'с'));
    w.Tap(KeyOf(w, u'с'));  // within the double-click interval
    EXPECT_EQ(w.Cell(10)->text(), "с");
    EXPECT_EQ(w.Cell(11)->text(), "с");
    EXPECT_EQ(w.FocusedCell(), 12);
}

// A right click through the window system, which turns it into a context menu event.
void RightClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {},
                      widget->mapTo(widget->window(), at));
}

// A second tap on the same spot within the double-click time comes as a
// double click alone, with no press: on a cell it is a click all the same.
TEST(LetterPadWindow, ACellTappedTwiceQuicklyIsClickedTwice) {
    WindowDriver w;
    w.Tap(w.Cell(10));
    w.Key(Qt::Key(0x41F), QStringLiteral("п"));  // typed from a keyboard: the focus moves on to 11
    ASSERT_EQ(w.Cell(11)->palette().color(QPalette::Base), QColor(250, 250, 170));
    w.Tap(w.Cell(10));
    EXPECT_EQ(w.FocusedCell(), 10);
    EXPECT_EQ(w.Cell(11)->palette().color(QPalette::Base), QColor(Qt::white))
        << "the click whitens empty cells";
}

// Whether the action opens a menu or any other popup (which is closed again).
bool OpensAPopup(const std::function<void()>& action) {
    bool opened = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = true;
            popup->close();
        }
    });
    probe.start(20);
    action();
    QTest::qWait(100);
    return opened;
}

TEST(LetterPadWindow, ALongPressOrARightClickOpensNoMenu) {
    {
        WindowDriver w;
        EXPECT_TRUE(OpensAPopup([&] { RightClick(w.Cell(3), QPoint(5, 5)); }))
            << "without the pad a cell has the edit control's menu";
    }
    WindowDriver w;
    w.form->ShowLetterPad();
    // Held past the press-and-hold time on a cell and on a key, each is a tap.
    const int hold = QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200;
    for (QWidget* widget : {static_cast<QWidget*>(w.Cell(3)), static_cast<QWidget*>(KeyOf(w, u'а'))}) {
        SCOPED_TRACE(widget->metaObject()->className());
        EXPECT_FALSE(OpensAPopup([&] {
            WindowDriver::TouchDown(widget, QPoint(5, 5));
            QTest::qWait(hold);
            w.TouchUp(widget, QPoint(5, 5));
        }));
    }
    EXPECT_EQ(w.Cell(3)->text(), "а");
    EXPECT_EQ(w.FocusedCell(), 4);
    // A touch screen's driver may turn a long press into a right click.
    for (QWidget* widget : {static_cast<QWidget*>(w.Cell(3)), static_cast<QWidget*>(KeyOf(w, u'а')),
                            static_cast<QWidget*>(w.form->Pad), static_cast<QWidget*>(w.form->Button1)}) {
        SCOPED_TRACE(widget->metaObject()->className());
        EXPECT_FALSE(OpensAPopup([&] { RightClick(widget, QPoint(5, 5)); }));
    }
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(w.Cell(3)->text(), "а");
    EXPECT_EQ(w.Cell(4)->text(), "") << "a right click types nothing";
}

TEST(LetterPadWindow, KeysAreNamedForScreenReadersAndTakeNoFocus) {
    WindowDriver w;
    w.form->ShowLetterPad();
    for (const PadKey& key : LetterPadKeys()) {
        QAbstractButton* button = w.form->Pad->Key(key.Key);
        ASSERT_NE(button, nullptr);
        const QString name = key.Key == BackspaceKey ? QStringLiteral("стереть")
                                                     : QStringLiteral("буква ") + QChar(char16_t(key.Key));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        // Screen pixels at 1024 x 768.
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size() * button->devicePixelRatio());
        EXPECT_GE(onScreen.width(), 40);
        EXPECT_GE(onScreen.height(), 40);
    }
    EXPECT_EQ(w.form->Pad->Key(U'ё'), nullptr);
    EXPECT_EQ(w.form->Pad->focusPolicy(), Qt::NoFocus);
}

// A screen reader presses a key as the finger does: one letter, in the focused cell.
TEST(LetterPadWindow, AScreenReadersPressTypesTheLetter) {
    WindowDriver w;
    w.form->ShowLetterPad();
    QAccessibleInterface* key = QAccessible::queryAccessibleInterface(KeyOf(w, u'п'));
    key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !KeyOf(w, u'п')->isDown(); }));
    EXPECT_EQ(w.Cell(1)->text(), "п");
    EXPECT_EQ(w.FocusedCell(), 2);
}

TEST(LetterPadWindow, IsDraggedByItsFrameAndStaysOnTheForm) {
    WindowDriver w;
    w.form->ShowLetterPad();
    LetterPad& pad = *w.form->Pad;
    QWidget* form = w.form->ClientArea;
    const QPoint start = pad.pos(), handle = start + QPoint(PadBorder + PadHandleWidth / 2, PadHeight / 2);
    WindowDriver::TouchDown(form, handle);
    WindowDriver::TouchMove(form, handle + QPoint(200, -400));
    EXPECT_EQ(pad.pos(), start + QPoint(200, -400));
    WindowDriver::TouchMove(form, handle + QPoint(2000, 2000));
    EXPECT_EQ(pad.geometry().bottomRight(), form->rect().bottomRight()) << "it stops at the form's edge";
    w.TouchUp(form, handle + QPoint(2000, 2000));
    EXPECT_EQ(w.FocusedCell(), 1) << "the drag moved nothing else";

    // A finger that slides off a key types its letter once and drags nothing.
    const QPoint before = pad.pos();
    QAbstractButton* key = KeyOf(w, u'п');
    const QPoint onKey = key->mapTo(form, key->rect().center());
    WindowDriver::TouchDown(form, onKey);
    WindowDriver::TouchMove(form, onKey - QPoint(100, 100));
    w.TouchUp(form, onKey - QPoint(100, 100));
    EXPECT_EQ(pad.pos(), before);
    EXPECT_EQ(w.Cell(1)->text(), "п");
    EXPECT_EQ(w.Cell(2)->text(), "");
    EXPECT_EQ(w.FocusedCell(), 2);
    EXPECT_FALSE(key->isDown());
}

// Boards as a file may make them; every row solved, so that every picture
// shows where a solved row's does.
struct Board {
    const char* name;
    std::string file;
    int columns;
    int cells;
};

void PrintTo(const Board& b, std::ostream* out) { *out << b.name; }

std::string RowsOf(const char* word, std::initializer_list<int> rows) {
    std::string text = "title: Доска\n";
    for (int r : rows) text += std::to_string(r) + ". " + word + " | Описание " + std::to_string(r) + ".\n";
    return text;
}

class PadOnABoard : public ::testing::TestWithParam<Board> {};

TEST_P(PadOnABoard, StartsClearOfEveryCellLabelPictureClueLineAndButton) {
    const auto parse = ParsePuzzleFile(GetParam().file);
    ASSERT_TRUE(parse.Errors.empty()) << FormatFileErrors("f", parse.Errors);
    const Puzzle& puzzle = parse.File.puzzle();
    WindowDriver w(1024, 768, false, puzzle, parse.File.ShownCredit());
    TForm1& f = *w.form;
    f.ShowLetterPad();
    w.Type(AllAnswers(puzzle));
    const BoardLayout& layout = f.game().layout();
    EXPECT_EQ(layout.ColumnSpan, GetParam().columns);
    EXPECT_EQ(layout.CellCount, GetParam().cells);

    const QRect pad = f.Pad->geometry();
    EXPECT_TRUE(f.ClientArea->rect().contains(pad));
    std::vector<std::pair<std::string, QRect>> shown{{"title", f.Label2->geometry()},
                                                     {"credit", f.Label1->geometry()},
                                                     {"heading", f.Label3->geometry()},
                                                     {"«подсказка»", f.Button1->geometry()},
                                                     {"«закрыть»", f.Button2->geometry()}};
    for (int n = 1; n <= layout.CellCount; ++n)
        shown.push_back({"cell " + std::to_string(n), w.Cell(n)->geometry()});
    for (int r = 1; r <= RowCount; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        const std::string row = " " + std::to_string(r);
        shown.push_back({"clue line" + row, f.Lbl[i]->geometry()});
        if (!puzzle.used(r)) continue;
        shown.push_back({"number" + row, f.c[i]->geometry()});
        ASSERT_TRUE(f.v[i]->isVisible()) << r;
        shown.push_back({"picture" + row, f.v[i]->geometry()});
        // Where it stood before the row was solved.
        shown.push_back(
            {"unsolved picture" + row, f.v[i]->geometry().translated(DesignPictureLeft - f.v[i]->x(), 0)});
    }
    for (const auto& [name, place] : shown) EXPECT_FALSE(pad.intersects(place)) << name;
    // Apart enough that a finger aimed at «подсказка» does not end the game.
    EXPECT_GE(f.Button2->x() - f.Button1->geometry().right(), 20);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PadOnABoard,
    ::testing::Values(Board{"BuiltIn", WritePuzzleFile(BuiltInPuzzle), 18, 73},
                      // 25 columns, the widest a file may have: from the frame's left edge to its right.
                      Board{"Widest", RowsOf("аааааааааааа[а]бббббббббббб", {1, 10}), 25, 50},
                      // Ten rows of 15 letters: as many rows and cells as a board holds.
                      Board{"Tallest", RowsOf("ааааааа[а]ббббббб", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 15, 150},
                      Board{"RowsWithGaps", RowsOf("ко[т]енок", {1, 4, 10}), 7, 21},
                      Board{"LastRowOnly", RowsOf("[к]ит", {10}), 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's pixels with the caret shown steadily, for grabs to compare.
QImage Shot(TForm1& form) { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

class LetterPadPixels : public ::testing::Test {
protected:
    void SetUp() override { QApplication::setCursorFlashTime(0); }
    void TearDown() override { QApplication::setCursorFlashTime(flashTime_); }

private:
    int flashTime_ = QApplication::cursorFlashTime();
};

// The window at start, as it was drawn before the pad existed (the credit
// line, a build setting, left empty). Any change to the window's look
// changes this digest: take the new one from the failure, once the new look
// has been seen to be right in the picture the failure leaves.
TEST_F(LetterPadPixels, WithoutThePadTheWindowShowsItsFormerPixels) {
    WindowDriver w(1024, 768, false, BuiltInPuzzle, std::u32string_view());
    const QImage shot = Shot(*w.form);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (int y = 0; y < shot.height(); ++y)
        digest.addData(
            QByteArrayView(reinterpret_cast<const char*>(shot.constScanLine(y)), shot.width() * 4));
    const QString path = QDir::temp().filePath(QStringLiteral("crossword-without-pad.png"));
    EXPECT_EQ(digest.result().toHex().toStdString(),
              "1f6163670225c8d6485d93c81f03ce154dc4abb111a9101c3db733f6ab3f0e5d")
        << "the window drawn now is in " << (shot.save(path) ? path.toStdString() : "no file");
}

TEST_F(LetterPadPixels, ThePadChangesNoPixelOutsideItselfAndTheHintButton) {
    WindowDriver w;
    const QImage without = Shot(*w.form);
    const QRect hintBefore = w.form->Button1->geometry();
    w.form->ShowLetterPad();
    const QImage with = Shot(*w.form);
    const QPoint form = w.form->ClientArea->pos();
    const QRect changed[] = {w.form->Pad->geometry().translated(form), hintBefore.translated(form),
                             w.form->Button1->geometry().translated(form)};
    int differing = 0, padPixels = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const bool same = with.pixel(x, y) == without.pixel(x, y);
            if (changed[0].contains(x, y)) padPixels += !same;
            if (std::none_of(std::begin(changed), std::end(changed),
                             [&](const QRect& r) { return r.contains(x, y); }))
                differing += !same;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(padPixels, changed[0].width() * changed[0].height() / 2) << "the pad is drawn";
}

TEST(LetterPadWindow, TouchScreenPresentSeesQtsTouchScreen) {
    (void)WindowDriver::TouchScreen();  // the tests' touch screen
    EXPECT_TRUE(TouchScreenPresent());
}

}  // namespace
}  // namespace crossword
