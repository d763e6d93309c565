// Keys pressed with a modifier: Alt and Meta (Super) make a shortcut that
// types nothing, AltGr types as on many layouts it must.
#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include "qt_text.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

struct ModifiedKey {
    const char* name;
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    QString held;     // cell 10's text afterwards; it held "б" before
    int focusedCell;  // where the focus is afterwards
};

const ModifiedKey ModifiedKeys[] = {
    {"Alt+п", Qt::Key(0x41F), "п", Qt::AltModifier, "б", 10},
    {"Alt+Shift+П", Qt::Key(0x41F), "П", Qt::AltModifier | Qt::ShiftModifier, "б", 10},
    {"Alt+7", Qt::Key_7, "7", Qt::AltModifier, "б", 10},
    {"Alt+Backspace", Qt::Key_Backspace, "\b", Qt::AltModifier, "б", 10},
    {"Meta+п", Qt::Key(0x41F), "п", Qt::MetaModifier, "б", 10},
    {"Meta+Alt+п", Qt::Key(0x41F), "п", Qt::MetaModifier | Qt::AltModifier, "б", 10},
    {"AltGr+п", Qt::Key(0x41F), "п", Qt::GroupSwitchModifier, "п", 11},
    {"AltGr+€, rejected like any other character", Qt::Key(0x20AC), "€", Qt::GroupSwitchModifier, "", 11},
    {"Shift+п", Qt::Key(0x41F), "п", Qt::ShiftModifier, "п", 11},
};

TEST(ModifierKeys, AltAndMetaTypeNothingWhileAltGrTypes) {
    WindowDriver w;
    for (const auto& [name, key, text, modifiers, held, focusedCell] : ModifiedKeys) {
        SCOPED_TRACE(name);
        w.Click(w.Cell(10));
        w.Type("б");
        w.Click(w.Cell(10));
        w.Key(key, text, modifiers);
        EXPECT_EQ(w.Cell(10)->text(), held);
        EXPECT_EQ(ToQString(w.form->game().RowText(2)), held) << "the game holds what the cell shows";
        EXPECT_EQ(w.FocusedCell(), focusedCell);
    }
}

// The last letter of row 1 gets into its cell without a check (pasted); the
// release of a shortcut key in that cell then runs the check as any release does.
TEST(ModifierKeys, ReleaseOfAShortcutKeyStillRunsTheCheck) {
    WindowDriver w;
    w.Type("пифаго");
    ASSERT_EQ(w.FocusedCell(), 7);
    QApplication::clipboard()->setText("р");
    w.Cell(7)->paste();
    ASSERT_FALSE(w.form->v[0]->isVisible());

    w.Press(Qt::Key(0x41F), "п", Qt::AltModifier);
    EXPECT_FALSE(w.form->v[0]->isVisible()) << "the press runs no check";
    w.Release(Qt::Key(0x41F), "п", Qt::AltModifier);
    EXPECT_TRUE(w.form->v[0]->isVisible());
    EXPECT_EQ(w.Cell(7)->text(), "р");
    EXPECT_EQ(w.FocusedCell(), 7);
}

// Alt+Escape is a shortcut of the desktop, not the Escape that closes the window.
TEST(ModifierKeys, AltEscapeLeavesTheWindowOpen) {
    WindowDriver w;
    w.Key(Qt::Key_Escape, "\x1b", Qt::AltModifier);
    EXPECT_TRUE(w.form->isVisible());
    w.Key(Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(w.form->isVisible());
}

}  // namespace
}  // namespace crossword
