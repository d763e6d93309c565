// The spelling of the maker's form on the dictionary of a few words the
// tests give (tests/maker/dictionary): a misspelt clue word underlined, its
// suggestions in the field's menu and one undo for the one chosen; an
// answer the dictionary does not know hinted at, never a mistake; without a
// dictionary nothing marked, and the help says why.
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "form_spelling.h"
#include "maker_driver.h"
#include "qt_text.h"

namespace crossword {
namespace {

using testing::MakerDriver;
using testing::ScopedEnvironment;
using Kind = SpellMark::Kind;

// Once the window's thread has read the dictionary, or found none.
bool SpellingSettled(MakerDriver& m) {
    // qWaitFor keeps the event loop turning while it polls, so results posted from another thread
    // can arrive. It gives up after its default timeout and returns false, which the callers
    // assert on. Unavailable counts as settled too, so a caller that needs the dictionary must
    // also check for Ready.
    return QTest::qWaitFor([&] {
        const auto state = m.form().spelling().state();
        return state == FormSpelling::State::Ready || state == FormSpelling::State::Unavailable;
    });
}

// The field's context menu, opened from the keyboard at its cursor.
QMenu* OpenMenu(FormLineEdit* field) {
    // The reason is Keyboard and the point is just the field's centre, so a test chooses the word
    // by setting the cursor before it calls this.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    // sendEvent delivers the event before it returns, so the event may live on the stack and the
    // menu can be looked for straight away.
    QApplication::sendEvent(field, &event);
    // A test may open several menus on one field, and an earlier one may still be its child.
    // Children are listed in order of creation, so the last is the newest.
    const auto menus = field->findChildren<QMenu*>();
    return menus.isEmpty() ? nullptr : menus.back();
}

// The menu's entries above its first separator.
QStringList TopEntries(const QMenu& menu) {
    QStringList entries;
    for (const QAction* a : menu.actions()) {
        // A menu without a separator gives all its entries.
        if (a->isSeparator()) break;
        entries << a->text();
    }
    return entries;
}

QString HelpText(MakerDriver& m) {
    QAction* help = nullptr;
    for (QAction* a : m.window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("&Как составить кроссворд")) help = a;
    if (!help) return {};
    // The answer is arranged before the trigger because a message box holds its caller until it is
    // dismissed. The text is read through the pointer only after trigger returns.
    const auto said = m.AnswerNextMessage(QMessageBox::Ok);
    help->trigger();
    return *said;
}

TEST(MakerSpelling, AMisspeltClueWordIsUnderlinedOnceTheCursorLeavesIt) {
    MakerDriver m;
    ASSERT_TRUE(m.active);
    ASSERT_TRUE(SpellingSettled(m));
    ASSERT_EQ(m.form().spelling().state(), FormSpelling::State::Ready);
    FormLineEdit* clue = m.form().row(1).clue;
    // The text ends in the misspelt word with the cursor right behind it, so the word may still be
    // unfinished and is left alone. The full stop typed next ends it.
    m.TypeInto(clue, QStringLiteral("Домашнее живтное"));
    EXPECT_TRUE(clue->SpellMarks().empty()) << "the word being typed waits";
    m.Type(QStringLiteral("."));
    // A mark is start, length and kind: «Домашнее» and the space take positions 0 to 8, so
    // «живтное» starts at 9 and has 7 letters.
    EXPECT_EQ(clue->SpellMarks(), (std::vector<SpellMark>{{9, 7, Kind::Misspelt}}));
    // Never a mistake of the form.
    for (const MakerError& e : m.window->errors()) EXPECT_EQ(e.message.find("живтное"), std::string::npos);
    EXPECT_EQ(m.form().NoteOf({MakerField::Kind::Clue, 1})->Text(), QString());

    m.TypeInto(m.form().row(2).clue, QStringLiteral("Сторона"));
    // Tab takes the cursor out of the field, so an empty list here means the word was accepted and
    // not that it still waits.
    m.Key(Qt::Key_Tab);
    EXPECT_TRUE(m.form().row(2).clue->SpellMarks().empty()) << "a word of the dictionary";
}

TEST(MakerSpelling, AChosenSuggestionReplacesTheWordAndOneUndoTakesItBack) {
    MakerDriver m;
    ASSERT_TRUE(m.active);
    ASSERT_TRUE(SpellingSettled(m));
    FormLineEdit* clue = m.form().row(1).clue;
    m.TypeInto(clue, QStringLiteral("Домашнее живтное."));
    // The word starts at 9, so position 12 is behind its third letter.
    clue->setCursorPosition(12);  // inside «живтное»
    QMenu* menu = OpenMenu(clue);
    ASSERT_TRUE(menu);
    EXPECT_EQ(TopEntries(*menu), QStringList{QStringLiteral("животное")});
    // Then the usual entries, the window's undo first.
    const QList<QAction*> entries = menu->actions();
    ASSERT_GE(entries.size(), 3);
    EXPECT_TRUE(entries[1]->isSeparator());
    // Compared as a pointer: the field must offer the window's own undo action and not the line
    // edit's, whose history would know nothing of the document's.
    EXPECT_EQ(entries[2], m.window->undoAction);
    entries[0]->trigger();
    menu->close();

    EXPECT_EQ(clue->text(), QStringLiteral("Домашнее животное."));
    EXPECT_EQ(m.window->document().Row(1).clue, U"Домашнее животное.");
    // The word starts at 9 and «животное» has 8 letters, so the cursor stands at 17, before the
    // full stop. The typing that follows goes in there.
    EXPECT_EQ(clue->cursorPosition(), 17) << "after the word put in";
    EXPECT_TRUE(clue->SpellMarks().empty());
    m.Type(QStringLiteral(" кошка"));

    // Typing straight after the replacement must not be merged with it, or this one undo would
    // take back both.
    m.window->Undo();  // the typing after it
    EXPECT_EQ(m.window->document().Row(1).clue, U"Домашнее животное.");
    m.window->Undo();  // the word chosen, and that alone
    EXPECT_EQ(m.window->document().Row(1).clue, U"Домашнее живтное.");
    EXPECT_EQ(clue->text(), QStringLiteral("Домашнее живтное."));
    // The mark has to return with the old text, at the same place as before the replacement.
    EXPECT_EQ(clue->SpellMarks(), (std::vector<SpellMark>{{9, 7, Kind::Misspelt}}));
    m.window->Redo();
    EXPECT_EQ(m.window->document().Row(1).clue, U"Домашнее животное.");
}

TEST(MakerSpelling, AWordTheDictionaryKnowsHasNoSuggestionsInTheMenu) {
    MakerDriver m;
    ASSERT_TRUE(m.active);
    ASSERT_TRUE(SpellingSettled(m));
    FormLineEdit* clue = m.form().row(1).clue;
    // The second word is one for which the dictionary has nothing similar, so its menu differs
    // both from that of a known word and from that of a word with suggestions.
    m.TypeInto(clue, QStringLiteral("Домашнее щщщщщщщ."));
    clue->setCursorPosition(3);
    QMenu* menu = OpenMenu(clue);
    ASSERT_TRUE(menu);
    // With the cursor in «Домашнее», a known word, the menu starts with the usual entries.
    // value(0) gives null for an empty list, so an empty menu fails the comparison and does not
    // crash.
    EXPECT_EQ(menu->actions().value(0), m.window->undoAction);
    menu->close();
    clue->setCursorPosition(12);
    menu = OpenMenu(clue);
    ASSERT_TRUE(menu);
    EXPECT_EQ(TopEntries(*menu), QStringList{QStringLiteral("Нет вариантов")});
    // The entry only informs, so it must not be something that can be chosen.
    EXPECT_FALSE(menu->actions().value(0)->isEnabled());
    menu->close();
}

TEST(MakerSpelling, AnAnswerNotInTheDictionaryIsOnlyHintedAtAndTheCrosswordStillPlays) {
    MakerDriver m;
    ASSERT_TRUE(m.active);
    ASSERT_TRUE(SpellingSettled(m));
    MakerFormView& f = m.form();
    m.TypeInto(f.title, QStringLiteral("Геометрия"));
    // Each answer holds its row's letter: «г» in «гипотенуза», «к» in «кошка» and again in
    // «кашка». With the clues filled in too, spelling is the only thing left that could stop play.
    m.TypeInto(f.keyword, QStringLiteral("гкк"));
    for (int r = 1; r <= 3; ++r) {
        const QString answers[] = {QStringLiteral("гипотенуза"), QStringLiteral("кошка"),
                                   QStringLiteral("кашка")};
        m.TypeInto(f.row(r).answer, answers[r - 1]);
        m.Key(Qt::Key_Tab);
        m.Type(QStringLiteral("Сторона"));
        m.Key(Qt::Key_Return);
    }

    // The mark covers the whole answer, 10 letters from position 0, and its kind differs from the
    // one a clue word gets.
    EXPECT_EQ(f.row(1).answer->SpellMarks(), (std::vector<SpellMark>{{0, 10, Kind::NotInDictionary}}));
    EXPECT_EQ(f.row(1).answer->toolTip(),
              QStringLiteral("Слова «гипотенуза» нет в словаре: проверьте его, если это не термин."));
    EXPECT_TRUE(f.row(2).answer->SpellMarks().empty());
    EXPECT_TRUE(m.window->errors().empty());
    EXPECT_TRUE(f.NoteOf({MakerField::Kind::Answer, 1})->Text().isEmpty());
    EXPECT_TRUE(m.window->Playable());
    EXPECT_TRUE(m.window->playAction->isEnabled());
    EXPECT_TRUE(m.window->printAction->isEnabled());

    // The dictionary's words for it, as an answer takes them.
    EXPECT_EQ(f.row(3).answer->SpellMarks(), (std::vector<SpellMark>{{0, 5, Kind::NotInDictionary}}));
    f.row(3).answer->setFocus();
    // Position 1 is inside the word, so the menu is about «кашка».
    f.row(3).answer->setCursorPosition(1);
    QMenu* menu = OpenMenu(f.row(3).answer);
    ASSERT_TRUE(menu);
    const QStringList offered = TopEntries(*menu);
    EXPECT_TRUE(offered.contains(QStringLiteral("кошка"))) << offered.join(u' ').toStdString();
    for (const QString& s : offered) EXPECT_EQ(s, s.toLower()) << s.toStdString();
    menu->close();
}

TEST(MakerSpelling, WithoutADictionaryNothingIsMarkedAndTheHelpSaysWhatToInstall) {
    QTemporaryDir empty;
    // Set before the driver is made, so that the window looks for its dictionary in the empty
    // folder from the start.
    ScopedEnvironment none("CROSSWORD_DICTIONARY_DIR", empty.path().toUtf8());
    MakerDriver m;
    ASSERT_TRUE(m.active);
    ASSERT_TRUE(SpellingSettled(m));
    EXPECT_EQ(m.form().spelling().state(), FormSpelling::State::Unavailable);
    m.TypeInto(m.form().row(1).answer, QStringLiteral("гипотенуза"));
    m.Key(Qt::Key_Tab);
    // Tab has moved the focus from the answer to its clue, so this is typed there. Both fields are
    // left before the checks, so no word is merely waiting.
    m.Type(QStringLiteral("Домашнее живтное."));
    m.Key(Qt::Key_Tab);
    EXPECT_TRUE(m.form().row(1).answer->SpellMarks().empty());
    EXPECT_TRUE(m.form().row(1).clue->SpellMarks().empty());
    EXPECT_TRUE(m.form().row(1).answer->toolTip().isEmpty());
    const QString help = HelpText(m);
    EXPECT_TRUE(
        help.endsWith(QStringLiteral("Слова с ошибками не подчёркиваются: на компьютере нет русского "
                                     "словаря Hunspell — установите пакет hunspell-ru.")))
        << help.toStdString();
}

TEST(MakerSpelling, WithADictionaryTheHelpSaysHowTheUnderliningReads) {
    MakerDriver m;
    ASSERT_TRUE(m.active);
    ASSERT_TRUE(SpellingSettled(m));
    const QString help = HelpText(m);
    EXPECT_TRUE(help.contains(QStringLiteral("подчёркнуты красной волной"))) << help.toStdString();
    // The package is named only where there is no dictionary, so the two forms of the help never
    // mix.
    EXPECT_FALSE(help.contains(QStringLiteral("hunspell-ru")));
}

}  // namespace
}  // namespace crossword
