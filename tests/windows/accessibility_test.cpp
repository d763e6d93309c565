/*
 * Asks Qt's accessibility layer, as a screen reader would, for the names and the visibility of the
 * game window's cells, pictures and buttons. The helpers query live widgets, so each test keeps
 * its WindowDriver while it asks. The second test types row 1's answer before looking, since the
 * row's picture and the hint's word both depend on it.
 */
#include <QAccessible>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "qt_text.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

// A widget without an accessible interface gives an empty name, so a comparison fails instead of
// crashing.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a ? a->text(QAccessible::Name) : QString();
}

bool AccessiblyVisible(QWidget* widget) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    return a && !a->state().invisible;
}

TEST(Accessibility, CellsSayWhereTheyAre) {
    WindowDriver w;
    const std::pair<int, QString> cells[] = {
        {1, "строка 1, клетка 1"},
        {5, "строка 1, клетка 5, ключевой столбец"},
        {20, "строка 3, клетка 2"},
        {57, "строка 8, клетка 1, ключевой столбец"},
        {73, "строка 10, клетка 6, ключевой столбец"},
    };
    for (const auto& [n, name] : cells) EXPECT_EQ(AccessibleName(w.Cell(n)), name) << n;
}

TEST(Accessibility, SolvedRowsPictureAndTheButtonsAreReadable) {
    WindowDriver w;
    EXPECT_FALSE(AccessiblyVisible(w.form->v[0]));
    w.Type(ToQString(BuiltInPuzzle.row(1).Answer));
    EXPECT_TRUE(AccessiblyVisible(w.form->v[0]));
    EXPECT_EQ(AccessibleName(w.form->v[0]), "строка 1 решена");
    EXPECT_EQ(AccessibleName(w.form->Button1), "подсказка");
    EXPECT_EQ(AccessibleName(w.form->Button2), "закрыть");

    QString message;
    // Set before the click, because the handler has to read the hint and press the dialog's button
    // while the dialog is open.
    w.onDialog = [&](TForm2& d) {
        message = AccessibleName(d.Label1);
        d.Button1->click();
    };
    w.Click(w.form->Button1);
    EXPECT_EQ(message, "пифагор") << "the row last typed into";
}

}  // namespace
}  // namespace crossword
