// The maker's form and its preview: a crossword typed keyword first or
// answers first, the preview read back from its game window, the mistakes
// beside their fields, the rows moved, and the keyboard's way through the form.
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>

#include <QSplitter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include "maker_driver.h"
#include "qt_text.h"

namespace crossword {
namespace {

using testing::MakerDriver;

// The key letter of each used row, read from the preview's board.
QString KeyLetters(const TForm1& form) {
    QString letters;
    // Read from the puzzle the preview was given and not from the form's fields, so a form and a
    // preview that disagree are noticed.
    const Puzzle& p = form.game().puzzle();
    // Rows not in use add nothing. Key cells count from 1 and substr from 0, so key cell 2 takes
    // the character at index 1. A used row must have a key cell of at least 1, or the index would
    // wrap round to a huge number and substr would throw.
    for (int r = 1; r <= RowCount; ++r)
        if (p.used(r))
            letters += ToQString(p.row(r).Answer.substr(static_cast<std::size_t>(p.keyCellInRow(r) - 1), 1));
    return letters;
}

// Where cell n of the preview's board is drawn in the preview widget.
QPoint CellOnPreview(const MakerPreview& preview, int n) {
    const TForm1& form = preview.form();
    // A cell's geometry is relative to the client area, so the area's own position is added to get
    // a point on the game's form. QRectF keeps the halves that an integer centre would round off.
    const QPointF centre = QRectF(form.cell(n)->geometry()).center() + form.ClientArea->pos();
    const QRectF frame = preview.FrameRect();
    // The game's form is taken as 1024 by 768 and drawn scaled into the frame. With a frame 512
    // wide that starts at 10, a cell centred at 300 is found at 10 + 300 * 512 / 1024 = 160.
    return QPointF(frame.x() + centre.x() * frame.width() / 1024,
                   frame.y() + centre.y() * frame.height() / 768)
        .toPoint();
}

TEST(MakerWindow, AKeywordAndAnswersTypedShowTheCrosswordAsThePupilWillSeeIt) {
    MakerDriver m;
    // The whole test is typed at the keyboard, so it is pointless to go on if the window cannot
    // take keys.
    ASSERT_TRUE(m.active);
    MakerFormView& f = m.form();
    m.TypeInto(f.title, QStringLiteral("Урок природы"));
    m.Key(Qt::Key_Return);  // on to the credit line, then the keyword
    m.Key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.keyword);
    m.Type(QStringLiteral("кот"));
    m.Key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.row(1).answer);
    const QString rows[][2] = {{QStringLiteral("кит"), QStringLiteral("Морское животное.")},
                               {QStringLiteral("сок"), QStringLiteral("Напиток из фруктов.")},
                               {QStringLiteral("тир"), QStringLiteral("Место для стрельбы.")}};
    // Nothing in the loop names a field: Tab must lead from the answer to its clue, and Return
    // from the clue to the next answer. A wrong step would put text in the wrong row and show in
    // the checks below.
    for (const auto& [answer, clue] : rows) {
        m.Type(answer);
        m.Key(Qt::Key_Tab);
        m.Type(clue);
        m.Key(Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), f.row(4).answer) << "Enter goes on to the next row's answer";

    EXPECT_TRUE(m.window->errors().empty());
    EXPECT_TRUE(m.window->Playable());
    EXPECT_TRUE(m.window->playAction->isEnabled());
    // The letters of «кот» within their answers, counted from 1: к is first in «кит», о second in
    // «сок», т first in «тир».
    EXPECT_EQ(f.row(1).strip->KeyLetter(), 1);
    EXPECT_EQ(f.row(2).strip->KeyLetter(), 2);
    EXPECT_EQ(f.row(3).strip->KeyLetter(), 1);

    const TForm1& p = m.preview();
    EXPECT_EQ(p.Label2->text(), "Урок природы");
    EXPECT_EQ(p.Label1->text(), "");
    // Three answers of three letters.
    EXPECT_EQ(p.game().layout().CellCount, 9);
    EXPECT_EQ(KeyLetters(p), "кот");
    // Lbl counts from 0, so index 1 is row 2. The preview puts the row's number before the clue.
    EXPECT_EQ(p.Lbl[1]->text(), "2. Напиток из фруктов.");
    for (int r = 1; r <= RowCount; ++r) EXPECT_EQ(p.c[r - 1]->isVisibleTo(p.ClientArea), r <= 3) << r;
    // The key cells stand in one column.
    const int key1 = p.game().layout().LastCellOfRow(0) + 1, key2 = p.game().layout().LastCellOfRow(1) + 2;
    // Cells are numbered through the rows, so a row's letter is the last cell of the row before it
    // plus the letter's place: 1 for «к» and 3 + 2 = 5 for «о».
    EXPECT_EQ(p.cell(key1)->x(), p.cell(key2)->x());
    // The current row follows the focus, even to a row that is still empty.
    EXPECT_EQ(m.window->preview().CurrentRow(), 4);
    // The answer key's view: every cell holds its letter.
    EXPECT_EQ(p.cell(1)->text(), "");
    // Found by type alone, so this relies on the answer key's check box being the first one in the
    // window. The preview is then asked for its form again and the reference taken earlier is not
    // used.
    m.window->findChild<QCheckBox*>()->click();
    EXPECT_EQ(m.preview().cell(1)->text(), "к");
    // Cell 9 is the last of the nine, the «р» of «тир».
    EXPECT_EQ(m.preview().cell(9)->text(), "р");
    EXPECT_TRUE(
        m.window->findChild<QLabel*>(QStringLiteral("Verdict"))->text().contains(QStringLiteral("«кот»")));
    // The crossword was typed and never saved, so the title has to show it as changed.
    EXPECT_TRUE(m.window->isWindowModified());
}

TEST(MakerWindow, MarksSpellTheKeywordWhenTheAnswersComeFirst) {
    MakerDriver m;
    MakerFormView& f = m.form();
    m.TypeInto(f.title, QStringLiteral("Урок"));
    m.TypeInto(f.row(1).answer, QStringLiteral("кот"));
    m.TypeInto(f.row(1).clue, QStringLiteral("Зверь."));
    m.TypeInto(f.row(2).answer, QStringLiteral("сок"));
    m.TypeInto(f.row(2).clue, QStringLiteral("Напиток."));

    // A click on a letter of the row's strip, and one on a cell of the preview.
    m.Click(f.row(1).strip, f.row(1).strip->LetterRect(1).center());
    // The third letter of «сок» is «к», so with the first letter of «кот» the marks now spell
    // «кк». The keyword field is filled from them, since nobody has typed in it.
    m.Click(f.row(2).strip, f.row(2).strip->LetterRect(3).center());
    EXPECT_EQ(f.keyword->text(), "кк");
    MakerPreview& preview = m.window->preview();
    // The cell clicked next is worked out from this layout: row 1 has cells 1 to 3, so cell 5 is
    // the second letter of row 2.
    ASSERT_EQ(preview.form().game().layout().CellCount, 6);
    m.Click(&preview, CellOnPreview(preview, 5));  // row 2, letter 2
    // The click on the preview moves a mark already set on the strip, so both places change the
    // same thing.
    EXPECT_EQ(f.row(2).strip->KeyLetter(), 2);
    EXPECT_EQ(f.keyword->text(), "ко");
    EXPECT_EQ(KeyLetters(m.preview()), "ко");

    // From the keyboard: the letter right of the cursor.
    f.row(1).answer->setFocus();
    // Position 2 is between the second and third letters, so the letter to the right is the third,
    // «т».
    f.row(1).answer->setCursorPosition(2);
    m.Key(Qt::Key_K, QStringLiteral("k"), Qt::ControlModifier);
    EXPECT_EQ(f.row(1).strip->KeyLetter(), 3);
    EXPECT_EQ(f.keyword->text(), "то");
}

TEST(MakerWindow, MistakesStandBesideTheirFieldsAndTintTheirRowsOnThePreview) {
    MakerDriver m;
    MakerFormView& f = m.form();
    m.TypeInto(f.title, QStringLiteral("Урок"));
    m.TypeInto(f.keyword, QStringLiteral("кот"));
    // Two things to put right by the button, the capital and the «ё», and one it cannot help: the
    // word has no «к».
    m.TypeInto(f.row(1).answer, QStringLiteral("Ёж"));
    m.TypeInto(f.row(1).clue, QStringLiteral("Дерево."));
    m.TypeInto(f.row(2).answer, QStringLiteral("сыр"));
    m.TypeInto(f.row(2).clue, QStringLiteral("Еда."));
    m.TypeInto(f.row(3).answer, QStringLiteral("тир"));
    // Six times 23 characters makes 138, far too long for the space a clue has.
    m.TypeInto(f.row(3).clue, QString(QStringLiteral("очень длинное описание ")).repeated(6));
    // A row's mistakes are red once the teacher has left it.
    f.credit->setFocus(Qt::MouseFocusReason);

    const QString capital = f.row(1).answerNote->Text();
    EXPECT_TRUE(capital.contains(QStringLiteral("«Ё»"))) << capital.toStdString();
    // isVisibleTo asks whether the button would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_TRUE(f.row(1).answerNote->FixButton()->isVisibleTo(m.window.get()));
    EXPECT_TRUE(f.row(2).answerNote->Text().contains(QStringLiteral("нет буквы «о» ключевого слова")))
        << f.row(2).answerNote->Text().toStdString();
    EXPECT_TRUE(f.row(3).clueNote->Text().contains(QStringLiteral("не помещается")))
        << "measured in the window's font";
    // «тир» has its «т», so this row's only mistake belongs to the clue. Each mistake must stay
    // with its own field.
    EXPECT_TRUE(f.row(3).answerNote->Text().isEmpty());
    EXPECT_TRUE(f.titleNote->Text().isEmpty());
    // Indexed from 0, so these are rows 1 to 3; the elements not listed are false.
    const std::array<bool, RowCount> faulty{true, true, true};
    EXPECT_EQ(m.window->preview().FaultyRows(), faulty);
    EXPECT_FALSE(m.window->Playable());
    EXPECT_FALSE(m.window->playAction->isEnabled());
    EXPECT_FALSE(m.window->printAction->isEnabled());

    // One click: ё becomes е and capitals lowercase; the word still lacks «к».
    f.row(1).answerNote->FixButton()->click();
    EXPECT_EQ(f.row(1).answer->text(), "еж");
    EXPECT_FALSE(f.row(1).answerNote->FixButton()->isVisibleTo(m.window.get()));
    // The button goes once there is nothing left for it to change, but the note stays, now with
    // the mistake that needs another word.
    EXPECT_TRUE(f.row(1).answerNote->Text().contains(QStringLiteral("нет буквы «к»")));

    // The title emptied has its note.
    f.title->selectAll();
    // The text was selected whole, so a single Delete empties the field.
    f.title->setFocus();
    m.Key(Qt::Key_Delete);
    // The focus is still in the title: its note does not wait for the field to be left, as a row's
    // does.
    EXPECT_FALSE(f.titleNote->Text().isEmpty());
}

TEST(MakerWindow, RowsNotReachedShowTheirLetterInGreyAndTheirMistakesOnceLeftOrSaved) {
    MakerDriver m;
    MakerFormView& f = m.form();
    m.TypeInto(f.title, QStringLiteral("Урок"));
    m.TypeInto(f.keyword, QStringLiteral("кот"));
    // Looked up anew at each call, so it gives the text as it is at that moment.
    const auto verdict = [&] { return m.window->findChild<QLabel*>(QStringLiteral("Verdict"))->text(); };
    // Three rows wait for their letters: guidance, not mistakes.
    EXPECT_EQ(f.row(2).answer->placeholderText(), "с буквой «о»");
    for (int r = 1; r <= 3; ++r) EXPECT_TRUE(f.row(r).answerNote->Text().isEmpty()) << r;
    EXPECT_TRUE(verdict().startsWith(QStringLiteral("Заполните строки дальше"))) << verdict().toStdString();
    EXPECT_FALSE(m.window->Playable());
    // Asked to play, it shows what it lacks instead, and plays nothing.
    ASSERT_TRUE(m.window->playAction->isEnabled());
    m.Key(Qt::Key_F5);
    // Nothing may have started, and the same notes that were empty above must now have their text.
    EXPECT_FALSE(m.window->Playing());
    EXPECT_EQ(f.row(2).answerNote->Text(), "Нужен ответ с буквой «о» ключевого слова.");
    EXPECT_FALSE(m.window->printAction->isEnabled()) << "with mistakes shown, nothing to ask for";
    // A new crossword also forgets that the mistakes were asked for. Without this the notes of
    // rows 1 and 3 would not be empty below.
    m.window->StartNew();
    m.TypeInto(f.title, QStringLiteral("Урок"));
    m.TypeInto(f.keyword, QStringLiteral("кот"));

    // Typed in, a row shows nothing while the teacher is in it, and its mistakes once left.
    m.TypeInto(f.row(1).answer, QStringLiteral("сыр"));
    EXPECT_TRUE(f.row(1).answerNote->Text().isEmpty());
    // Typing into row 2 moves the focus there, and that is what makes row 1 count as left.
    m.TypeInto(f.row(2).answer, QStringLiteral("сом"));
    EXPECT_EQ(f.row(1).answerNote->Text(), "В ответе нет буквы «к» ключевого слова.");
    EXPECT_EQ(f.row(1).clueNote->Text(), "Впишите описание.");
    // Row 3 was never entered, so it stays quiet although it lacks its answer just as before.
    EXPECT_TRUE(f.row(3).answerNote->Text().isEmpty());

    // Ctrl+S shows them all, the rows not reached too.
    QTemporaryDir dir;
    // The new crossword is given its file from the start, so Ctrl+S has somewhere to save without
    // asking for a name.
    m.window->StartNew(dir.filePath(QStringLiteral("урок.crossword")));
    m.TypeInto(f.keyword, QStringLiteral("кот"));
    m.TypeInto(f.row(1).answer, QStringLiteral("сыр"));
    m.TypeInto(f.row(2).answer, QStringLiteral("сом"));
    EXPECT_TRUE(f.row(3).answerNote->Text().isEmpty());
    // Saving goes through in spite of the mistakes, and shows them at the same time.
    m.Key(Qt::Key_S, QStringLiteral("s"), Qt::ControlModifier);
    EXPECT_FALSE(m.window->isWindowModified()) << "saved as a draft";
    EXPECT_EQ(f.row(3).answerNote->Text(), "Нужен ответ с буквой «т» ключевого слова.");
    EXPECT_EQ(f.row(2).clueNote->Text(), "Впишите описание.");
}

TEST(MakerWindow, AMarkStaysOnTheLetterTheTeacherChoseWhileTypingAroundIt) {
    // Run once with a keyword typed and once without, because the mark must hold in both ways of
    // working.
    for (const QString& keyword : {QStringLiteral("т"), QString()}) {
        SCOPED_TRACE(keyword.toStdString());
        MakerDriver m;
        MakerFormView& f = m.form();
        if (!keyword.isEmpty()) m.TypeInto(f.keyword, keyword);
        // «тот» has its «т» twice, so a mark that was merely looked up again by its letter would
        // fall back to the first.
        m.TypeInto(f.row(1).answer, QStringLiteral("тот"));
        emit f.keyLetterClicked(1, 3);
        ASSERT_EQ(m.window->document().Row(1).keyLetter, 3);
        // Each step types into the answer the step before left, so their order matters. Text put
        // in before the mark moves it on by its length, and text after it does not: the «о» put in
        // at 3 turns «ттотем» into «ттоотем» and moves the mark from 4 to 5.
        const struct {
            int cursor;
            QString typed, answer;
            int mark;
        } steps[] = {
            {3, QStringLiteral("ем"), QStringLiteral("тотем"), 3},   // right after the mark
            {0, QStringLiteral("т"), QStringLiteral("ттотем"), 4},   // before it, the same letter
            {3, QStringLiteral("о"), QStringLiteral("ттоотем"), 5},  // between the «т» and the mark
        };
        for (const auto& step : steps) {
            // The mouse reason matters: a line edit that gets the focus by Tab selects its whole
            // text. The cursor is set afterwards and the typing goes in at that point.
            f.row(1).answer->setFocus(Qt::MouseFocusReason);
            f.row(1).answer->setCursorPosition(step.cursor);
            m.Type(step.typed);
            EXPECT_EQ(f.row(1).answer->text(), step.answer);
            EXPECT_EQ(m.window->document().Row(1).keyLetter, step.mark) << step.answer.toStdString();
        }
    }
}

// The label of the note that shows the text.
const QLabel* NoteLabel(const ErrorNote* note, const QString& text) {
    // A note may hold several labels, so the one wanted is found by its exact text. An empty text
    // matches none, or an unused label could be taken for it, and the result is then null.
    for (const QLabel* label : note->findChildren<QLabel*>())
        if (!text.isEmpty() && label->text() == text) return label;
    return nullptr;
}

TEST(MakerWindow, ACharacterTheFontsCannotDrawIsAWarningBesideItsFieldThatLeavesPlayOn) {
    MakerDriver m;
    MakerFormView& f = m.form();
    m.TypeInto(f.title, QStringLiteral("Урок"));
    m.TypeInto(f.keyword, QStringLiteral("к"));
    m.TypeInto(f.row(1).answer, QStringLiteral("кот"));
    m.TypeInto(f.row(1).clue, QStringLiteral("Зверь "));
    // As an input method or a paste gives it: both halves of the emoji at once, twice.
    for (int i = 0; i < 2; ++i) m.Key(Qt::Key_unknown, QStringLiteral("😀"));
    m.Type(QStringLiteral("."));
    // Makes sure both emoji arrived whole before anything is said about the warning.
    ASSERT_EQ(f.row(1).clue->text(), "Зверь 😀😀.");

    const QString warning = QStringLiteral("Предупреждение: символ U+1F600 не виден в шрифтах программы");
    EXPECT_EQ(f.row(1).clueNote->WarningText(), warning);
    EXPECT_TRUE(f.row(1).clueNote->isVisibleTo(m.window.get()));
    // The warning is kept apart from the mistakes: the note is visible, yet its text of mistakes
    // is empty.
    EXPECT_TRUE(f.row(1).clueNote->Text().isEmpty());
    // The field itself carries the warning too, so a screen reader gives it along with the field.
    EXPECT_EQ(f.row(1).clue->accessibleDescription(), warning);
    EXPECT_TRUE(m.window->errors().empty());
    // The character stands in the clue twice and is still reported once.
    EXPECT_EQ(m.window->warnings().size(), 1u);
    EXPECT_TRUE(m.window->Playable());
    EXPECT_TRUE(m.window->playAction->isEnabled());
    EXPECT_TRUE(m.window->printAction->isEnabled());
    EXPECT_TRUE(m.window->findChild<QLabel*>(QStringLiteral("Verdict"))
                    ->text()
                    .startsWith(QStringLiteral("Ошибок нет")));
    // The clue reaches the preview unchanged: nothing is cut out because of the warning.
    EXPECT_EQ(m.preview().Lbl[0]->text(), "1. Зверь 😀😀.");
    const std::array<bool, RowCount> noFaultyRows{};
    EXPECT_EQ(m.window->preview().FaultyRows(), noFaultyRows);

    // A mistake beside it is in another colour.
    m.TypeInto(f.row(2).answer, QStringLiteral("Ёж"));
    // Leaving row 2 makes its mistake show; until then its note would be empty and there would be
    // no label to compare.
    f.title->setFocus(Qt::MouseFocusReason);
    const QLabel* warningLabel = NoteLabel(f.row(1).clueNote, warning);
    const QLabel* errorLabel = NoteLabel(f.row(2).answerNote, f.row(2).answerNote->Text());
    // Both labels are used through their pointers next, so the test must stop here if either was
    // not found.
    ASSERT_TRUE(warningLabel && errorLabel);
    EXPECT_NE(warningLabel->palette().color(QPalette::WindowText),
              errorLabel->palette().color(QPalette::WindowText));
    EXPECT_FALSE(m.window->Playable());
    // A mistake elsewhere stops play but does not push the warning out.
    EXPECT_EQ(f.row(1).clueNote->WarningText(), warning);
}

TEST(MakerWindow, TheLetterFixWorksFromTheMenuInTheKeywordAndInAnAnswer) {
    MakerDriver m;
    MakerFormView& f = m.form();
    m.TypeInto(f.title, QStringLiteral("Урок"));
    m.TypeInto(f.keyword, QStringLiteral("КОТ"));
    // The keyword's note offers its fix while the field still has the focus, without waiting for
    // it to be left.
    EXPECT_TRUE(f.keywordNote->FixButton()->isVisibleTo(m.window.get()))
        << f.keywordNote->Text().toStdString();
    m.Key(Qt::Key_E, QStringLiteral("e"), Qt::ControlModifier);
    EXPECT_EQ(f.keyword->text(), "кот");
    m.TypeInto(f.row(1).answer, QStringLiteral("КЁТ"));
    m.TypeInto(f.title, QString());  // the title has the focus: nothing to fix there
    m.Key(Qt::Key_E, QStringLiteral("e"), Qt::ControlModifier);
    // The shortcut works on the field with the focus, so the answer must be as it was even though
    // it could be fixed.
    EXPECT_EQ(f.row(1).answer->text(), "КЁТ");
    f.row(1).answer->setFocus();
    m.Key(Qt::Key_E, QStringLiteral("e"), Qt::ControlModifier);
    // The fix does both things at once: «К» and «Т» become small, and «Ё» becomes «е».
    EXPECT_EQ(f.row(1).answer->text(), "кет");
}

TEST(MakerWindow, RowsMoveUpAndDownAndAreClearedWithTheFieldBeingEdited) {
    MakerDriver m;
    MakerFormView& f = m.form();
    m.TypeInto(f.row(1).answer, QStringLiteral("кот"));
    m.TypeInto(f.row(2).answer, QStringLiteral("сок"));
    // The focus is in row 2 from the typing above, so it is row 2 that goes up and changes places
    // with row 1.
    m.Key(Qt::Key_Up, {}, Qt::ControlModifier);
    EXPECT_EQ(f.row(1).answer->text(), "сок");
    EXPECT_EQ(f.row(2).answer->text(), "кот");
    EXPECT_EQ(QApplication::focusWidget(), f.row(1).answer) << "the field moves with its row";
    // The same move by its button, back down, must take the focus along as the keys do.
    f.row(1).down->click();
    EXPECT_EQ(f.row(2).answer->text(), "сок");
    EXPECT_EQ(QApplication::focusWidget(), f.row(2).answer);
    // The first row has nowhere to go up and the last nowhere to go down, so those two buttons are
    // off.
    EXPECT_FALSE(f.row(1).up->isEnabled());
    EXPECT_FALSE(f.row(RowCount).down->isEnabled());
    f.row(1).clear->click();
    EXPECT_EQ(f.row(1).answer->text(), "");
    // The row cleared has nothing more to clear.
    EXPECT_FALSE(f.row(1).clear->isEnabled());
}

TEST(MakerWindow, TheKeyboardReachesEveryFieldInOrderAndEachHasAName) {
    MakerDriver m;
    MakerFormView& f = m.form();
    EXPECT_EQ(QApplication::focusWidget(), f.title);
    std::vector<QWidget*> order{f.title, f.credit, f.keyword};
    // An answer and its clue for each row, top to bottom. The strips and the buttons are not in
    // the list, so Tab must pass over them.
    for (int r = 1; r <= RowCount; ++r) order.insert(order.end(), {f.row(r).answer, f.row(r).clue});
    // Starts at 1 because the title already has the focus, as checked above; every press of Tab
    // should then reach the next field.
    for (std::size_t i = 1; i < order.size(); ++i) {
        m.Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
    for (QWidget* field : order) EXPECT_FALSE(field->accessibleName().isEmpty());
    EXPECT_EQ(f.row(7).answer->accessibleName(), "Ответ, строка 7");
    EXPECT_EQ(f.row(7).strip->accessibleName(), "Ключевая буква, строка 7");
    // Alt and a row's digit go to its answer; Alt+0 to row 10.
    m.Key(Qt::Key_3, QStringLiteral("3"), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.row(3).answer);
    m.Key(Qt::Key_0, QStringLiteral("0"), Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.row(10).answer);
    // Each label's letter is its own: none is a menu's too.
    const std::pair<Qt::Key, QWidget*> labels[] = {
        {Qt::Key(0x417), f.title}, {Qt::Key(0x41E), f.credit}, {Qt::Key(0x421), f.keyword}};
    // Qt's code for a letter key is the Unicode value of its capital, so the text the key would
    // type is made from the code itself.
    for (const auto& [key, field] : labels) {
        m.Key(key, QString(QChar(key)).toLower(), Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), field) << field->accessibleName().toStdString();
    }
}

// The letter after «&» in a text, uppercase; none without one.
QChar Mnemonic(const QString& text) {
    // An «&» at the very end has no letter after it and counts as none. The letter is made a
    // capital so that the same letter in either case clashes.
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toUpper() : QChar();
}

TEST(MakerWindow, NoTwoLabelsOrMenusShareTheirAltLetter) {
    MakerDriver m;
    std::map<QChar, QString> taken;
    auto take = [&](const QString& text) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull()) return;
        // emplace leaves the first entry in place when the letter is taken and returns it, so the
        // message can name both texts.
        const auto [at, fresh] = taken.emplace(letter, text);
        EXPECT_TRUE(fresh) << text.toStdString() << " and " << at->second.toStdString();
    };
    for (QAction* menu : m.window->menuBar()->actions()) take(menu->text());
    // Only a label with a buddy is counted, since that is the field its letter leads to.
    for (const QLabel* label : m.window->findChildren<QLabel*>())
        if (label->buddy()) take(label->text());
    for (const QAbstractButton* button : m.window->findChildren<QAbstractButton*>())
        if (!qobject_cast<const QToolButton*>(button)) take(button->text());
    // A lower limit on the letters found, so that the test cannot pass merely because the loops
    // met no labels or menus.
    EXPECT_GE(taken.size(), 5u + 3u + RowCount);
}

TEST(MakerWindow, IsAnOrdinaryWindowThatShowsNoMistakesBeforeAnythingIsTyped) {
    MakerDriver m;
    const Qt::WindowFlags flags = m.window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(m.window->isFullScreen());
    // A window of fixed size has its own size as the maximum, so a large maximum shows that it can
    // be stretched.
    EXPECT_GT(m.window->maximumWidth(), 4000) << "resizable";
    // The [*] is where Qt puts the mark of a changed document, which appears only while the window
    // is modified.
    EXPECT_EQ(m.window->windowTitle(), "Новый кроссворд[*] — Конструктор кроссвордов");
    EXPECT_FALSE(m.window->isWindowModified());
    EXPECT_TRUE(m.window->errors().empty());
    // An untouched crossword has nothing to show, so Play is off here, unlike in one that has been
    // begun but not finished.
    EXPECT_FALSE(m.window->playAction->isEnabled());
    for (const ErrorNote* note : m.window->findChildren<ErrorNote*>()) EXPECT_TRUE(note->Text().isEmpty());
    EXPECT_EQ(m.preview().game().layout().CellCount, 0);
    // The game window the preview draws is never shown, and never on screen.
    EXPECT_FALSE(m.preview().isVisible());
    EXPECT_TRUE(m.preview().testAttribute(Qt::WA_DontShowOnScreen));
}

TEST(MakerWindow, TheFormTakesTwoThirdsOfTheWidthAndItsCluesWhatTheFormGains) {
    MakerDriver m;
    // The first pane of the splitter is the form; the preview shares the width with it.
    QWidget* form = m.window->findChild<QSplitter*>()->widget(0);
    m.window->resize(1000, 700);
    // The new sizes reach the fields through layout events, so these must be handled before
    // anything is measured.
    QApplication::processEvents();
    const int clue = m.form().row(1).clue->width(), title = m.form().title->width(),
              answer = m.form().row(1).answer->width(), pane = form->width();
    // Three fifths is below the two thirds aimed at, which leaves room for the splitter's handle
    // and the margins: at least 600 of 1000 where two thirds would be 667.
    EXPECT_GE(pane, m.window->width() * 3 / 5);
    m.window->resize(1600, 700);
    QApplication::processEvents();
    const int gained = form->width() - pane;
    // The window grows by 600, of which two thirds would be 400; at least 300 must go to the form.
    EXPECT_GE(gained, 600 / 2);
    // Two pixels are allowed for rounding when the layout shares out the width.
    EXPECT_GE(m.form().row(1).clue->width() - clue, gained - 2) << "the clue takes the spare width";
    EXPECT_GE(m.form().title->width() - title, gained - 2);
    // The answers keep their width, so the clue gets everything its row gains.
    EXPECT_EQ(m.form().row(1).answer->width(), answer);
}

TEST(MakerWindow, RemembersItsSizeAndPlace) {
    QRect placed;
    {
        MakerDriver m;
        m.window->setGeometry(120, 90, 900, 640);
        // The place is read back and not assumed, since the platform may not give exactly what was
        // asked for.
        placed = m.window->geometry();
        m.window->close();
    }
    // Made after the first driver is gone, so the place can only have come through the saved
    // settings.
    MakerDriver again;
    EXPECT_EQ(again.window->geometry(), placed);
}

}  // namespace
}  // namespace crossword
