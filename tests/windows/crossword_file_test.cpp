// Crossword files through the window: a file played to its end, a bad file's
// message window, and clue lines measured as the window shows them.
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include "clue_lines.h"
#include "lesson_file.h"
#include "qt_text.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

TEST(CrosswordFileWindow, AnExamplePlaysToItsCompletionMessage) {
    auto lesson = ReadLessonFile(EXAMPLES_DIR "/geografiya-materiki.crossword");
    ASSERT_TRUE(lesson);
    ASSERT_TRUE(CheckBeforePlay(*lesson)) << lesson->ErrorReport();
    const Puzzle& puzzle = lesson->File.puzzle();
    WindowDriver w(1024, 768, false, puzzle, lesson->File.Credit());
    TForm1& f = *w.form;
    EXPECT_EQ(f.Label2->text(), "Кроссворд «Земля и карта»");
    EXPECT_EQ(f.Label1->text(), "Учитель географии · 6 класс");
    EXPECT_EQ(f.Lbl[0]->text(), "1. Линия на глобусе, соединяющая Северный и Южный полюсы.");
    EXPECT_TRUE(f.Lbl[7]->text().isEmpty());
    EXPECT_FALSE(f.c[7]->isVisible());
    EXPECT_EQ(f.game().layout().CellCount, 43);

    // The key cells stand in one column and spell the keyword.
    QString keyword, answers;
    const int keyLeft = f.game().layout().BoardLeft + CellPitch * (puzzle.KeyColumn - 1);
    for (int r = 1; r <= RowCount; ++r) {
        if (!puzzle.used(r)) continue;
        const int key = f.game().layout().LastCellOfRow(r - 1) + puzzle.keyCellInRow(r);
        EXPECT_EQ(w.Cell(key)->x(), keyLeft) << r;
        keyword +=
            ToQString(puzzle.row(r).Answer.substr(static_cast<std::size_t>(puzzle.keyCellInRow(r) - 1), 1));
        answers += ToQString(puzzle.row(r).Answer);
    }
    EXPECT_EQ(keyword, "материк");

    w.Type(answers);
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].caption, "Готово!");
    EXPECT_EQ(w.messages[0].text, "Отлично!");
    for (int r = 1; r <= 7; ++r) EXPECT_TRUE(f.v[r - 1]->isVisible()) << r;
}

TEST(CrosswordFileWindow, WithoutACreditTheProgramsOwnLineStays) {
    WindowDriver builtIn;
    const auto parse = ParsePuzzleFile("title: Урок\n1. [к]от | Зверь.\n");
    WindowDriver w(1024, 768, false, parse.File.puzzle(), parse.File.Credit());
    EXPECT_EQ(w.form->Label1->text(), builtIn.form->Label1->text());
    EXPECT_EQ(w.form->Label2->text(), "Урок");
}

TEST(CrosswordFileWindow, ABadFileShowsEveryErrorInAMessageWindow) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("урок.crossword").toStdString();
    std::ofstream(path) << "title: Урок\n1. кот | Зверь.\nпривет\n";
    auto lesson = ReadLessonFile(path);
    ASSERT_TRUE(lesson);

    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        shown = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(CheckBeforePlay(*lesson));
    const QString name = QString::fromStdString(path);
    EXPECT_TRUE(shown.startsWith(name + ":2: в ответе «кот» нет буквы в квадратных скобках"))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(name + ":3: непонятная строка")) << shown.toStdString();
}

// A clue is reported exactly when the clue line's label would wrap it.
TEST(CrosswordFileWindow, AClueIsTooLongExactlyWhenItsLineWraps) {
    QLabel line;
    line.setFont(ClueLineFont());
    line.setWordWrap(true);
    line.setText("3. а");
    const int oneLine = line.heightForWidth(ClueLineWidth);
    QString clue = "Отрезок, соединяющий вершину треугольника с серединой противоположной стороны ";
    for (int grown = 0; grown < 200; ++grown) {
        clue += "б";
        const auto parse = ParsePuzzleFile("title: t\n\n3. [а] | " + clue.toStdString() + "\n");
        ASSERT_TRUE(parse.Errors.empty());
        const auto tooLong = CluesTooLong(parse.File);
        line.setText("3. " + clue);
        const bool wraps = line.heightForWidth(ClueLineWidth) > oneLine;
        ASSERT_EQ(!tooLong.empty(), wraps) << clue.size();
        if (wraps) {
            EXPECT_EQ(tooLong[0].Line, 3);
            EXPECT_NE(tooLong[0].Message.find("описание не помещается"), std::string::npos);
            return;
        }
    }
    FAIL() << "the clue never became too long";
}

TEST(CrosswordFileWindow, TheBuiltInCluesFitTheirLines) {
    EXPECT_TRUE(CluesTooLong(ParsePuzzleFile(WritePuzzleFile(BuiltInPuzzle)).File).empty());
}

}  // namespace
}  // namespace crossword
