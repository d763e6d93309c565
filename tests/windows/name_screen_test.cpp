// The name screen before the crossword in a computer lab, driven through
// its keys and through the name's letter pad: what the fields take, Enter
// from the name to the class and on to the crossword, the refusals, Escape,
// and the crossword as ever once the pupil is named.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "cell_entry.h"
#include "letter_pad.h"
#include "name_screen.h"
#include "qt_text.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

// The window with the name screen asked for, and the names it gives.
struct Named {
    explicit Named(bool withPad = false) {
        // The pad is shown before the name screen is asked for; set up in this order, the screen
        // has a pad of its own.
        if (withPad) w.form->ShowLetterPad();
        w.form->AskPupilName();
        // The lambda holds this, so a Named has to stay where it was built; tying the connection
        // to the form ends it with the form.
        QObject::connect(w.form.get(), &TForm1::pupilNamed, w.form.get(),
                         [this](const QString& pupil, const QString& className) {
                             given.push_back({pupil, className});
                         });
    }
    // Usable only while the screen is up: Names is null once the pupil has been named.
    NameScreen& Screen() const { return *w.form->Names; }
    void Enter() { w.Key(Qt::Key_Return, QStringLiteral("\r")); }
    // Keys of a keyboard with a Russian layout, one press and release each.
    void Type(const QString& text) { w.Type(text); }

    WindowDriver w;
    std::vector<std::pair<QString, QString>> given;
};

TEST(NameScreen, EnterGoesFromTheNameToTheClassAndThenToTheCrossword) {
    Named n;
    ASSERT_TRUE(n.w.form->Names);
    EXPECT_EQ(QApplication::focusWidget(), n.Screen().NameField);
    for (int cell = 1; cell <= n.w.form->game().layout().CellCount; ++cell)
        EXPECT_FALSE(n.w.Cell(cell)->isEnabled()) << "no cell takes the focus beneath it";

    // On Enter the outer spaces go, the three inner ones become one, and each part gets a capital,
    // also after the hyphen.
    n.Type(QStringLiteral("  иванова   анна-мария "));
    n.Enter();
    EXPECT_EQ(n.Screen().NameField->text(), "Иванова Анна-Мария");
    EXPECT_EQ(QApplication::focusWidget(), n.Screen().ClassField);
    EXPECT_EQ(n.Screen().Next->text(), "Начать");
    n.Type(QStringLiteral("5б"));
    EXPECT_TRUE(n.given.empty());
    n.Enter();

    ASSERT_EQ(n.given.size(), 1u);
    EXPECT_EQ(n.given[0], std::pair(QStringLiteral("Иванова Анна-Мария"), QStringLiteral("5Б")));
    EXPECT_EQ(n.w.form->Names, nullptr);
    EXPECT_EQ(n.w.FocusedCell(), 1);
    // The crossword as ever: the first answer typed solves its row.
    EXPECT_TRUE(n.w.Cell(1)->isEnabled());
    n.Type(ToQString(BuiltInPuzzle.row(1).Answer));
    EXPECT_TRUE(n.w.form->v[0]->isVisible());
    EXPECT_EQ(n.w.form->game().state().SolvedCount, 1);
}

TEST(NameScreen, WhatIsNoNameIsNotTypedOrNotTakenWithTheReasonShown) {
    const struct {
        const char* name;
        QString nameTyped, className, problem;
        // A pointer to member, because every case builds a new NameScreen and the field exists
        // only then.
        QLineEdit* NameScreen::*focusAfter;
    } cases[] = {
        {"nothing typed", "", "", "Впишите имя и фамилию.", &NameScreen::NameField},
        {"Latin letters and signs are not typed", "anna <b>=1", "", "Впишите имя и фамилию.",
         &NameScreen::NameField},
        {"a hyphen to begin with", "-анна", "", "Имя пишется русскими буквами, через пробел или дефис.",
         &NameScreen::NameField},
        {"no class", "анна", "", "Впишите класс.", &NameScreen::ClassField},
        {"a class of signs", "анна", "5-", "Класс пишется цифрами и русскими буквами, например 5Б.",
         &NameScreen::ClassField},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Named n;
        n.Type(c.nameTyped);
        n.Enter();
        // The second Enter is for cases that get past the name. The one with no class has an empty
        // className too, so it is recognised by the field it ends in.
        if (!c.className.isEmpty() || c.focusAfter == &NameScreen::ClassField) {
            n.Type(c.className);
            n.Enter();
        }
        EXPECT_TRUE(n.given.empty());
        ASSERT_TRUE(n.w.form->Names);
        EXPECT_EQ(n.Screen().Problem->text(), c.problem);
        EXPECT_EQ(QApplication::focusWidget(), n.Screen().*c.focusAfter);
    }
}

// Enter in the class field checks the name again, not only the class, and the name comes first:
// the screen shows the name's problem and goes back to that field.
TEST(NameScreen, ANameSpoiledAfterEnterIsAskedForAgainAtTheStart) {
    Named n;
    n.Type(QStringLiteral("анна"));
    n.Enter();
    n.Type(QStringLiteral("7"));
    n.w.Click(n.Screen().NameField);
    // With all of the name selected, one Backspace empties the field.
    n.Screen().NameField->selectAll();
    n.w.Key(Qt::Key_Backspace, QStringLiteral("\b"));
    n.w.Click(n.Screen().ClassField);
    n.Enter();
    EXPECT_TRUE(n.given.empty());
    EXPECT_EQ(n.Screen().Problem->text(), "Впишите имя и фамилию.");
    EXPECT_EQ(QApplication::focusWidget(), n.Screen().NameField);
    n.Type(QStringLiteral("пётр"));
    // This Enter moves on to the class, where the 7 typed earlier still stands, so the next one
    // completes the naming.
    n.Enter();
    EXPECT_EQ(n.Screen().Problem->text(), "") << "gone once the name is one";
    n.Enter();  // the class was kept
    ASSERT_EQ(n.given.size(), 1u);
    EXPECT_EQ(n.given[0], std::pair(QStringLiteral("Пётр"), QStringLiteral("7")));
}

TEST(NameScreen, TheNamesPadTypesLettersSpaceDigitsAndErasesAndItsButtonGoesOn) {
    Named n(true);
    ASSERT_TRUE(n.Screen().Pad);
    EXPECT_TRUE(n.Screen().Pad->isVisible());
    EXPECT_FALSE(n.w.form->Pad->isEnabled()) << "the game's pad, beneath the name screen, types nothing";
    // Taps the pad's key for each character, with ⌫ in the string standing for the pad's erase
    // key.
    const auto tap = [&n](const QString& keys) {
        for (QChar key : keys) n.w.Tap(n.Screen().Pad->Key(key == u'⌫' ? BackspaceKey : key.unicode()));
    };
    // The second н is typed and erased, leaving ёлкин. The name takes ё, which the crossword's
    // cells refuse, and gets its capitals only when the button takes it.
    tap(QStringLiteral("ёлкинн⌫ фёдор"));
    EXPECT_EQ(n.Screen().NameField->text(), "ёлкин фёдор");
    n.w.Tap(n.Screen().Next);
    EXPECT_EQ(QApplication::focusWidget(), n.Screen().ClassField);
    tap(QStringLiteral("11 а"));
    n.w.Tap(n.Screen().Next);
    ASSERT_EQ(n.given.size(), 1u);
    EXPECT_EQ(n.given[0], std::pair(QStringLiteral("Ёлкин Фёдор"), QStringLiteral("11 А")));
    // The game's pad was disabled only while the name screen lay over it.
    EXPECT_TRUE(n.w.form->Pad->isEnabled());
    // The game's pad types into the crossword.
    for (QChar letter : ToQString(BuiltInPuzzle.row(1).Answer)) n.w.Tap(n.w.form->Pad->Key(letter.unicode()));
    EXPECT_EQ(n.w.form->game().state().SolvedCount, 1);
}

TEST(NameScreen, EscapeClosesTheWindowAsAnywhere) {
    // Escape is tried from both fields, the class being reached by an Enter after a valid name;
    // neither way names a pupil.
    for (bool inClass : {false, true}) {
        Named n;
        n.Type(QStringLiteral("анна"));
        if (inClass) n.Enter();
        n.w.Key(Qt::Key_Escape, QStringLiteral("\x1b"));
        EXPECT_FALSE(n.w.form->isVisible()) << inClass;
        EXPECT_TRUE(n.given.empty());
    }
}

TEST(NameScreen, TabStaysOnTheScreen) {
    Named n;
    // The crossword's cells and buttons lie outside the name screen, so a Tab that escaped would
    // put the focus on a widget the screen does not contain.
    for (int i = 0; i < 4; ++i) {
        n.w.Key(Qt::Key_Tab, QStringLiteral("\t"));
        EXPECT_TRUE(n.Screen().isAncestorOf(QApplication::focusWidget())) << i;
    }
}

}  // namespace
}  // namespace crossword
