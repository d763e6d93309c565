// The panel «Слова темы»: a list pasted or opened, the keyword's rows filled
// from it, keywords suggested, and the crossword made so played and saved.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>

#include "keyword_suggestions.h"
#include "maker_driver.h"
#include "topic_panel.h"

namespace crossword {
namespace {

using testing::FakeGame;
using testing::FileBytes;
using testing::MakerDriver;
using testing::WriteFile;

// Seven lines of a word, a dash and its clue. The tests count on these words: the number shown in
// the panel, and which of them fit the letters of «физика», depend on them.
const QString OpticsList = QStringLiteral(
    "линза — прозрачное тело, преломляющее свет\n"
    "призма — стеклянное тело с гранями\n"
    "луч — узкий пучок света\n"
    "оптика — раздел физики о свете\n"
    "зеркало — отражает свет\n"
    "фокус — точка, где сходятся лучи\n"
    "очки — помогают видеть\n");

// The answers of the rows in use, top to bottom, joined by spaces. Rows the document calls empty
// are left out, so the place in the result is not always the row number. An answer of a single
// letter is listed like any other.
QString Answers(const MakerDocument& doc) {
    QStringList answers;
    for (int r = 1; r <= RowCount; ++r)
        if (!doc.Row(r).empty()) answers << QString::fromStdU32String(doc.Row(r).answer);
    return answers.join(QLatin1Char(' '));
}

TEST(MakerTopics, APastedListFillsTheKeywordsRowsAndTheCrosswordPlays) {
    QTemporaryDir dir;
    MakerDriver m;
    m.Key(Qt::Key_L, {}, Qt::ControlModifier);
    TopicPanel& panel = m.window->topics();
    ASSERT_TRUE(panel.isVisible());
    QApplication::clipboard()->setText(OpticsList);
    // The keys go to whatever has the focus, so the list needs it before Ctrl+V.
    panel.list->setFocus(Qt::MouseFocusReason);
    m.Key(Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(panel.summary->text(), QStringLiteral("В списке 7 слов."));
    // A list alone is not enough to fill from; the button comes on below once the keyword is
    // typed.
    EXPECT_FALSE(panel.fillButton->isEnabled()) << "no keyword yet";
    m.TypeInto(m.form().title, QStringLiteral("Оптика"));
    m.TypeInto(m.form().keyword, QStringLiteral("физика"));
    ASSERT_TRUE(panel.fillButton->isEnabled());
    m.Click(panel.fillButton, panel.fillButton->rect().center());
    // One word for each letter of «физика»: ф in «фокус», и in «оптика», з in «призма», и in
    // «очки», к in «зеркало», а in «линза». No word is used twice, and «луч», which has none of
    // these letters, is left over.
    EXPECT_EQ(Answers(m.window->document()), QStringLiteral("фокус оптика призма очки зеркало линза"));
    EXPECT_EQ(m.window->document().Row(1).clue, U"точка, где сходятся лучи");
    EXPECT_TRUE(m.window->Playable());
    EXPECT_EQ(panel.result->text(), QStringLiteral("Вписано слов из списка: 6."));

    // The program put in place of the game leaves a file named played in the test's folder, which
    // is read below once it has ended.
    m.window->SetPlayProgram(FakeGame(dir, QStringLiteral("exit 0")));
    m.Key(Qt::Key_F5);
    ASSERT_TRUE(m.window->Playing());
    // Waits for the program to end, for at most ten seconds, because the file may be incomplete
    // until then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.window->Playing(); }, 10000));
    const std::string played = FileBytes(dir.filePath(QStringLiteral("played")));
    // The brackets mark the key letter within the answer, and the clue follows the bar.
    EXPECT_NE(played.find("1. [ф]окус | точка, где сходятся лучи\n"), std::string::npos) << played;
    EXPECT_NE(played.find("# topic: очки — помогают видеть\n"), std::string::npos) << played;

    // The fill is one step of the history; the pasted list another.
    m.Key(Qt::Key_Z, {}, Qt::ControlModifier);
    // A single undo empties all six rows, while the list that was pasted earlier stays.
    EXPECT_EQ(Answers(m.window->document()), QString());
    EXPECT_EQ(panel.list->toPlainText(), OpticsList);
}

TEST(MakerTopics, UndoInTheListIsTheWindowsOverTheWholeForm) {
    MakerDriver m;
    m.window->topicsAction->trigger();
    TopicPanel& panel = m.window->topics();
    m.TypeInto(m.form().title, QStringLiteral("Тема"));
    // The focus stays in the list for the rest of the test, so each shortcut below is pressed
    // there, even when what it takes back is the title.
    panel.list->setFocus(Qt::MouseFocusReason);
    m.Type(QStringLiteral("кит"));
    ASSERT_EQ(m.window->document().Topics(), "кит");
    m.Key(Qt::Key_Z, {}, Qt::ControlModifier);
    // Three keys were pressed, yet one undo removes the whole word.
    EXPECT_EQ(m.window->document().Topics(), "") << "the typing in the list is one step";
    EXPECT_EQ(panel.list->toPlainText(), QString());
    m.Key(Qt::Key_Z, {}, Qt::ControlModifier);
    EXPECT_EQ(m.window->document().Title(), U"") << "then the title's, from the list too";
    // The first redo brings back the step undone last, which is the title and not the list.
    m.Key(Qt::Key_Z, {}, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m.window->document().Title(), U"Тема");
}

TEST(MakerTopics, ABlockedLetterKeepsItsRowAndIsNamedWithWhatToAdd) {
    MakerDriver m;
    m.window->topicsAction->trigger();
    TopicPanel& panel = m.window->topics();
    panel.list->setPlainText(QStringLiteral("кит — рыба\nтир — тир\n"));
    m.TypeInto(m.form().title, QStringLiteral("Тема"));
    // Only «кит» has «к», so row 1 takes it and row 3 is left with «тир». Neither word has «ф», so
    // row 2 is blocked and keeps just its letter.
    m.TypeInto(m.form().keyword, QStringLiteral("кфт"));
    m.window->fillAction->trigger();
    EXPECT_EQ(Answers(m.window->document()), QStringLiteral("кит ф тир"));
    const QString why = QStringLiteral("Строка 2: для буквы «ф» в списке нет слова — добавьте слово с «ф».");
    // The panel gives the count and then the reason, while the status bar gives the reason alone.
    EXPECT_EQ(panel.result->text(), QStringLiteral("Вписано слов из списка: 2.\n") + why);
    EXPECT_EQ(m.window->statusBar()->currentMessage(), why);
    EXPECT_FALSE(m.window->Playable());

    // A word added, the row waiting for it is filled and the others stay.
    panel.list->appendPlainText(QStringLiteral("фен — сушит волосы"));
    // The text already ended in a line break and appendPlainText starts a new paragraph, so a
    // blank line now stands before «фен». It must not disturb the filling.
    m.window->fillAction->trigger();
    EXPECT_EQ(Answers(m.window->document()), QStringLiteral("кит фен тир"));
    EXPECT_TRUE(m.window->Playable());
}

TEST(MakerTopics, AListOpenedFromAFileInWindows1251IsOneStepAndSavedWithTheCrossword) {
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("рыбы.txt"));
    // «кит;рыба», «сом;рыба» as a spreadsheet saves them in Windows-1251.
    WriteFile(list, "\xEA\xE8\xF2;\xF0\xFB\xE1\xE0\r\n\xF1\xEE\xEC;\xF0\xFB\xE1\xE0\r\n");
    MakerDriver m;
    ASSERT_TRUE(m.window->OpenTopicListFile(list));
    EXPECT_TRUE(m.window->topics().isVisible());
    // The text must come out in the right letters, with each CRLF turned into a plain line break
    // and the last break kept.
    EXPECT_EQ(m.window->topics().list->toPlainText(), QStringLiteral("кит;рыба\nсом;рыба\n"));
    m.TypeInto(m.form().title, QStringLiteral("Рыбы"));
    // One letter for each word: «кит» has «к» and «сом» has «с».
    m.TypeInto(m.form().keyword, QStringLiteral("кс"));
    m.window->FillFromTopics();
    const QString saved = dir.filePath(QStringLiteral("рыбы.crossword"));
    ASSERT_TRUE(m.window->SaveTo(saved));
    // The list is saved as it was written, with its semicolons, one marked line for each line of
    // the list.
    EXPECT_EQ(FileBytes(saved).find("# topic: кит;рыба\n# topic: сом;рыба\n") != std::string::npos, true)
        << FileBytes(saved);

    MakerDriver again;
    ASSERT_TRUE(again.window->OpenFile(saved));
    EXPECT_TRUE(again.window->topics().isVisible()) << "a crossword with a list shows it";
    // The last line break is gone after the round trip: the file holds separate lines, and reading
    // joins them with breaks only between them.
    EXPECT_EQ(again.window->topics().list->toPlainText(), QStringLiteral("кит;рыба\nсом;рыба"));

    // Arranged before the call, because the message about the missing file would otherwise hold
    // the test.
    auto said = m.AnswerNextMessage(QMessageBox::Ok);
    EXPECT_FALSE(m.window->OpenTopicListFile(dir.filePath(QStringLiteral("нет.txt"))));
    EXPECT_TRUE(said->contains(QStringLiteral("Не удалось открыть список «нет.txt»: нет такого файла."))) << said->toStdString();
}

TEST(MakerTopics, ASuggestedKeywordChosenIsTypedAndItsRowsFilledInOneStep) {
    MakerDriver m;
    // A dictionary of one word makes the outcome certain. The list can cover it with four
    // different words, for example «линза» for л, «луч» for у, «призма» for п and «оптика» for а.
    m.window->SetDictionary(std::make_shared<WordTable>(std::vector<std::u32string>{U"лупа"}));
    m.window->topicsAction->trigger();
    m.window->topics().list->setPlainText(OpticsList + QStringLiteral("пар — вода в облаке\n"));
    m.TypeInto(m.form().title, QStringLiteral("Оптика"));
    m.window->SuggestKeywords();
    QMenu* menu = m.window->suggestionsMenu();
    ASSERT_NE(menu, nullptr);
    QAction* lupa = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QStringLiteral("лупа — ширина"))) lupa = a;
    ASSERT_NE(lupa, nullptr) << "the dictionary's word the list covers";
    lupa->trigger();
    menu->close();
    EXPECT_EQ(m.window->document().Keyword(), U"лупа");
    EXPECT_TRUE(m.window->Playable());
    // One undo must take back the keyword together with the rows filled for it, leaving no keyword
    // over empty rows or the reverse.
    m.window->Undo();
    EXPECT_EQ(m.window->document().Keyword(), U"");
    EXPECT_EQ(Answers(m.window->document()), QString());
}

TEST(MakerTopics, KeywordsComeFromTheSystemsDictionaryToo) {
    MakerDriver m;  // the tests' dictionary: a few words, «угол» among them
    m.window->topicsAction->trigger();
    // Just enough to cover «угол», one word a letter: «луна» is the only one with у and «гора» the
    // only one with г, which leaves «окно» for о and «лес» for л.
    m.window->topics().list->setPlainText(
        QStringLiteral("луна — спутник\nгора — высокая\nокно — в доме\nлес — деревья\n"));
    m.window->SuggestKeywords();
    QMenu* menu = m.window->suggestionsMenu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction* a : menu->actions()) entries << a->text();
    menu->close();
    // The pattern is anchored at the start, so a longer word ending in «угол» does not count, and
    // a size of one also rules out a repeated entry.
    EXPECT_TRUE(entries.filter(QRegularExpression(QStringLiteral("^угол — ширина"))).size() == 1)
        << entries.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace crossword
