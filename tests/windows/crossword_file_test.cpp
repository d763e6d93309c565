// Crossword files through the window: a file played to its end, a bad file's
// message window, and clue lines measured as the window shows them.
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

#include "command_line.h"
#include "lesson_file.h"
#include "qt_text.h"
#include "text_fit.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

// The puzzle takes the route of a real file: read, check, window. All answers are then typed in
// one go to reach the completion message.
TEST(CrosswordFileWindow, AnExamplePlaysToItsCompletionMessage) {
    auto lesson = ReadLessonFile(EXAMPLES_DIR "/geografiya-materiki.crossword");
    // A fatal check, since everything below works on the puzzle this file gives.
    ASSERT_TRUE(lesson.Readable()) << lesson.CannotRead;
    ASSERT_TRUE(CheckBeforePlay(lesson)) << lesson.ErrorReport();
    EXPECT_EQ(lesson.ExitStatus(), ExitOk);
    const Puzzle& puzzle = lesson.File.puzzle();
    WindowDriver w(1024, 768, false, puzzle, lesson.File.ShownCredit());
    TForm1& f = *w.form;
    EXPECT_EQ(f.Label2->text(), "Кроссворд «Земля и карта»");
    EXPECT_EQ(f.Label1->text(), "Учитель географии · 6 класс");
    EXPECT_EQ(f.Lbl[0]->text(), "1. Линия на глобусе, соединяющая Северный и Южный полюсы.");
    // Lbl, c and v count from 0, so index 7 is row 8. The keyword has seven letters, one for each
    // used row, so row 8 must show neither clue nor number.
    EXPECT_TRUE(f.Lbl[7]->text().isEmpty());
    EXPECT_FALSE(f.c[7]->isVisible());
    EXPECT_EQ(f.game().layout().CellCount, 43);

    // The key cells stand in one column and spell the keyword.
    QString keyword, answers;
    // KeyColumn counts from 1: column 1 lies at BoardLeft itself, column 4 three pitches to the
    // right of it.
    const int keyLeft = f.game().layout().BoardLeft + CellPitch * (puzzle.KeyColumn - 1);
    for (int r = 1; r <= RowCount; ++r) {
        if (!puzzle.used(r)) continue;
        // Cells are numbered on from row to row, so the last cell of the row before plus the key's
        // place in this row gives its number on the board. If the row before ends at cell 5 and
        // the key is the third letter, that is cell 8.
        const int key = f.game().layout().LastCellOfRow(r - 1) + puzzle.keyCellInRow(r);
        EXPECT_EQ(w.Cell(key)->x(), keyLeft) << r;
        // keyCellInRow counts from 1 and substr from 0, hence the minus one.
        keyword +=
            ToQString(puzzle.row(r).Answer.substr(static_cast<std::size_t>(puzzle.keyCellInRow(r) - 1), 1));
        answers += ToQString(puzzle.row(r).Answer);
    }
    EXPECT_EQ(keyword, "материк");

    // The answers are joined in row order with nothing between them, so the window itself must
    // carry the typing from the end of one row to the next used one.
    w.Type(answers);
    // Exactly one message, and a fatal check because messages[0] is read next.
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].caption, "Готово!");
    EXPECT_EQ(w.messages[0].text, "Отлично!");
    for (int r = 1; r <= 7; ++r) EXPECT_TRUE(f.v[r - 1]->isVisible()) << r;
}

TEST(CrosswordFileWindow, WithoutACreditTheLineUnderTheTitleIsEmpty) {
    const auto parse = ParsePuzzleFile("title: Урок\n1. [к]от | Зверь.\n");
    WindowDriver w(1024, 768, false, parse.File.puzzle(), parse.File.ShownCredit());
    EXPECT_EQ(w.form->Label1->text(), "");
    EXPECT_EQ(w.form->Label2->text(), "Урок");
}

// What the message window of a file shows when it opens, then closes it.
struct Shown {
    QString text, report;
    // Starts false, so a message window that was never found cannot pass for one with plain
    // labels.
    bool plain = false;  // every label shows its text as plain text
};

// CheckBeforePlay does not return while its message window is open, so the timer must be set
// before the call: it fires inside the window's own event loop, reads the texts and presses Ok.
// The verdict goes out through playable, because the return value carries the texts.
Shown CheckAndCloseTheMessage(LessonFile& lesson, bool& playable) {
    Shown shown;
    QTimer::singleShot(0, [&] {
        // A fatal check leaves only this lambda, not the test, and needs a function that returns
        // void; that is why the results go into the captured shown.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->objectName(), "FileErrors");
        shown.text = box->text();
        shown.report = box->informativeText();
        shown.plain = true;
        // The search goes through all the box's descendants, so the labels Qt makes for the text
        // and the informative text are among them. A single label of another format makes the
        // result false.
        for (auto* label : box->findChildren<QLabel*>())
            shown.plain = shown.plain && label->textFormat() == Qt::PlainText;
        box->button(QMessageBox::Ok)->click();
    });
    playable = CheckBeforePlay(lesson);
    return shown;
}

TEST(CrosswordFileWindow, ABadFileShowsEveryErrorInAMessageWindow) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("урок.crossword").toStdString();
    std::ofstream(path) << "title: Урок\n1. кот | Зверь.\n<b>привет</b>\n";
    auto lesson = ReadLessonFile(path);
    ASSERT_TRUE(lesson.Readable());

    // Starts as the opposite of what is expected, so the check below proves that it was set.
    bool playable = true;
    const Shown shown = CheckAndCloseTheMessage(lesson, playable);
    EXPECT_FALSE(playable);
    // The file could be read but has mistakes: a status of its own, apart from ExitUsage for a
    // file that cannot be read.
    EXPECT_EQ(lesson.ExitStatus(), ExitBadFile);
    const QString name = QString::fromStdString(path);
    EXPECT_EQ(shown.text, "Кроссворд из файла «" + name + "» не открыт: в файле ошибки.");
    // The report begins with the earliest mistake, as path, line number and reason. The second one
    // must follow in the same report, so reading goes on after the first.
    EXPECT_TRUE(shown.report.startsWith(name + ":2: в ответе «кот» нет буквы в квадратных скобках"))
        << shown.report.toStdString();
    EXPECT_TRUE(shown.report.contains(name + ":3: непонятная строка «<b>привет</b>»"))
        << shown.report.toStdString();
    EXPECT_TRUE(shown.plain);
}

// What a second start asks of the crossword that runs, for each kind of file it was given.
TEST(CrosswordFileHandOver, AsksForTheFrontTheTitleOrTheMistakes) {
    QTemporaryDir dir;
    const std::string good = dir.filePath("физика.crossword").toStdString(),
                      bad = dir.filePath("урок.crossword").toStdString();
    std::ofstream(good) << "title: Физика\n1. [к]от | Зверь.\n";
    std::ofstream(bad) << "title: Урок\n1. кот | Зверь.\n";
    // With no file given there is nothing to name or report, and the request stays empty.
    EXPECT_EQ(HandOverRequestFor(std::nullopt, true), HandOverRequest{});

    std::optional<LessonFile> lesson = ReadLessonFile(good);
    // CheckForPlay and not CheckBeforePlay: no timer stands ready here to close a message window.
    EXPECT_EQ(HandOverRequestFor(lesson, CheckForPlay(*lesson)), (HandOverRequest{"Физика", std::nullopt}));

    lesson = ReadLessonFile(bad);
    const auto request = HandOverRequestFor(lesson, CheckForPlay(*lesson));
    EXPECT_EQ(request.Title, std::nullopt);
    ASSERT_TRUE(request.Mistakes);
    EXPECT_NE(request.Mistakes->find(bad + ":2: в ответе «кот» нет буквы в квадратных скобках"),
              std::string::npos)
        << *request.Mistakes;
}

// A file given to play that cannot be read says why in the same window.
TEST(CrosswordFileWindow, AFileThatCannotBeReadShowsWhyInTheMessageWindow) {
    QTemporaryDir dir;
    const std::string folder = dir.filePath("папка.crossword").toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    const std::string fifo = dir.filePath("канал.crossword").toStdString();
    // Nobody ever writes to this FIFO. An ordinary blocking open for reading would wait for a
    // writer and hang the test, so its kind has to be found out first.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = dir.filePath("большой.crossword").toStdString();
    // One byte over the limit, the smallest size that must be refused.
    std::ofstream(big) << std::string(MaxLessonFileBytes + 1, '#');
    // Each path with the reason expected for it. /dev/null would read as an empty file, so it too
    // must be told by its kind, not by its contents.
    const std::pair<std::string, const char*> files[] = {
        {dir.filePath("нет.crossword").toStdString(), "нет такого файла"},
        {folder, "это каталог, а не файл"},
        {fifo, "это канал (FIFO), а не файл"},
        {"/dev/null", "это устройство, а не файл"},
        {big, "файл больше 1 МБ: это не файл кроссворда"},
    };
    for (const auto& [path, why] : files) {
        SCOPED_TRACE(path);
        auto lesson = ReadLessonFile(path);
        EXPECT_FALSE(lesson.Readable());
        bool playable = true;
        const Shown shown = CheckAndCloseTheMessage(lesson, playable);
        EXPECT_FALSE(playable);
        EXPECT_EQ(lesson.ExitStatus(), ExitUsage);
        const QString name = QString::fromStdString(path);
        EXPECT_EQ(shown.text, "Кроссворд из файла «" + name + "» не открыт: файл не прочитать.");
        // The whole report is compared: one reason after the path, with no line number.
        EXPECT_EQ(shown.report, name + ": " + why);
        EXPECT_TRUE(shown.plain);
    }
}

// Boards with empty rows, as files give them: every row's number and thumbs-up
// stand beside its own cells, and the whole board stays between the title
// panel and the clue panel.
struct GapBoard {
    const char* name;
    // Row numbers from 1 to 10, in ascending order: they index the word list, and the answers are
    // typed in this order.
    std::vector<int> rows;
};

// GoogleTest finds this by the argument's type and prints the name in place of the structure's
// bytes.
void PrintTo(const GapBoard& b, std::ostream* out) { *out << b.name; }

class BoardOfAFile : public ::testing::TestWithParam<GapBoard> {};

TEST_P(BoardOfAFile, PutsEveryRowsNumberAndPictureOnItsCells) {
    // The word at index r - 1 belongs to row r, and the brackets mark its key letter. Row 2
    // becomes the line "2. с[л]он | Большой зверь.", while "слон" is what gets typed.
    const std::vector<std::pair<const char*, const char*>> words{
        {"[к]от", "Зверь."},           {"с[л]он", "Большой зверь."}, {"[е]ж", "Колючий."},
        {"ли[с]а", "Рыжая."},          {"[т]игр", "Полосатый."},     {"з[у]бр", "Лесной бык."},
        {"[б]обр", "Строит плотины."}, {"[я]к", "Бык гор."},         {"л[а]нь", "Олень."},
        {"[к]ит", "В море."}};
    std::string text = "title: Звери\n";
    QString answers;
    for (int r : GetParam().rows) {
        text += std::to_string(r) + ". " + words[r - 1].first + " | " + words[r - 1].second + "\n";
        answers += QString::fromUtf8(words[r - 1].first).remove('[').remove(']');
    }
    const auto parse = ParsePuzzleFile(text);
    ASSERT_TRUE(parse.Errors.empty()) << FormatFileErrors("f", parse.Errors);
    WindowDriver w(1024, 768, false, parse.File.puzzle(), parse.File.ShownCredit());
    TForm1& f = *w.form;
    w.Type(answers);  // every row solved: every picture shows

    const int titlePanelBottom = std::max(f.Label2->geometry().bottom(), f.Label1->geometry().bottom());
    const int cluePanelTop = f.Label3->y();
    const BoardLayout& layout = f.game().layout();
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        // Taken from the parameter and not from the layout, so that the board is not checked
        // against itself.
        const bool used =
            std::find(GetParam().rows.begin(), GetParam().rows.end(), r) != GetParam().rows.end();
        EXPECT_EQ(f.c[r - 1]->isVisible(), used);
        EXPECT_EQ(f.v[r - 1]->isVisible(), used);
        EXPECT_EQ(f.Lbl[r - 1]->text().isEmpty(), !used);
        if (!used) continue;
        const QRect first = w.Cell(layout.LastCellOfRow(r - 1) + 1)->geometry();
        const QRect number = f.c[r - 1]->geometry(), picture = f.v[r - 1]->geometry();
        EXPECT_EQ(number.top(), first.top() + 4);
        // QRect's right() is the last column inside, so one free column stays between the two:
        // with the cell at x = 400 the number ends at 398.
        EXPECT_EQ(number.right() + 1, first.left() - 1);  // the number ends just left of the row
        EXPECT_EQ(picture.top(), first.top());
        // The picture may reach over the number's label, but by no more than its first 20 columns.
        EXPECT_LT(picture.right(), number.left() + 20);
        for (const QRect& shown : {first, number, picture}) {
            EXPECT_GT(shown.top(), titlePanelBottom);
            EXPECT_LT(shown.bottom(), cluePanelTop);
        }
    }
}

// Gaps at the start, at the end and in between, next to a full board and a single row. The names
// become part of the test names, so they must be distinct and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, BoardOfAFile,
                         ::testing::Values(GapBoard{"AllRows", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                           GapBoard{"FirstRowEmpty", {2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                           GapBoard{"LastRowEmpty", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           GapBoard{"RowsOneTwoFour", {1, 2, 4}},
                                           GapBoard{"EveryOtherRow", {1, 3, 5, 7, 9}},
                                           GapBoard{"RowsOneThreeFiveSevenTen", {1, 3, 5, 7, 10}},
                                           GapBoard{"SingleRow", {6}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A text is reported exactly when the window would not show it whole: the
// title and credit labels would cut it off, the clue line would wrap it.
struct TextLine {
    const char* name;
    QFont font;
    int width;
    // Also chooses the measure: a wrapping label is judged by its height, the others by their
    // width.
    bool wraps;
    // Puts the text into a whole crossword file; a plain function pointer, so the lambdas in the
    // table cannot capture anything.
    std::string (*file)(const std::string& text);
    // Where that function puts the text, counted from 1, as the report gives it.
    int line;
    const char* words;
};

class TextsOfAFile : public ::testing::TestWithParam<TextLine> {};

// The text grows letter by letter, and at every length the report must agree with a real label of
// the same font and width. The first length that does not fit ends the loop, after its message has
// been checked.
TEST_P(TextsOfAFile, AreTooLongExactlyWhenTheirLabelCannotShowThem) {
    const TextLine& t = GetParam();
    QLabel label;
    label.setFont(t.font);
    label.setWordWrap(t.wraps);
    label.setText("а");
    // The height of a single letter's line; anything taller later means that the text has wrapped.
    const int oneLine = label.heightForWidth(t.width);
    QString text = "Урок про ";
    for (int grown = 0; grown < 1000; ++grown) {
        text += "б";
        const auto parse = ParsePuzzleFile(t.file(text.toStdString()));
        ASSERT_TRUE(parse.Errors.empty()) << FormatFileErrors("f", parse.Errors);
        const auto tooLong = TextsTooLong(parse.File);
        // The window shows a clue with its row number in front, which takes up width too. The 3
        // matches the row in the clue's file below.
        label.setText(t.wraps ? "3. " + text : text);
        const bool cut =
            t.wraps ? label.heightForWidth(t.width) > oneLine : label.sizeHint().width() > t.width;
        // Checked in both directions: a report that comes one letter too early fails just like one
        // that comes too late.
        ASSERT_EQ(!tooLong.empty(), cut) << text.size();
        if (cut) {
            // If the very first text were cut, the step from fitting to not fitting would never
            // have been seen.
            ASSERT_GT(grown, 0) << "the text must start short enough to fit";
            ASSERT_EQ(tooLong.size(), 1u);
            EXPECT_EQ(tooLong[0].Line, t.line);
            EXPECT_NE(tooLong[0].Message.find(t.words), std::string::npos) << tooLong[0].Message;
            // One letter more than fits.
            EXPECT_TRUE(tooLong[0].Message.ends_with("примерно на 1 букву")) << tooLong[0].Message;
            // Four letters on top of the one too many make five, which also brings in the other
            // Russian plural: "букву" for 1, "букв" for 5.
            text += "бббб";
            const auto longer = TextsTooLong(ParsePuzzleFile(t.file(text.toStdString())).File);
            ASSERT_EQ(longer.size(), 1u);
            EXPECT_TRUE(longer[0].Message.ends_with("примерно на 5 букв")) << longer[0].Message;
            return;
        }
    }
    // Reached only if a thousand added letters still fit, so the loop cannot pass without having
    // met the limit.
    FAIL() << "the text never became too long";
}

void PrintTo(const TextLine& t, std::ostream* out) { *out << t.name; }

// The title's file begins with an empty line and the clue's has one in the middle, so the reported
// number must count empty lines as well: 2 for the title, 3 for the clue.
INSTANTIATE_TEST_SUITE_P(
    Table, TextsOfAFile,
    ::testing::Values(
        TextLine{"title", TitleFont(), TitleWidth, false,
                 [](const std::string& text) { return "\ntitle: " + text + "\n1. [а] | Буква.\n"; }, 2,
                 "название не помещается"},
        TextLine{"credit", CreditFont(), CreditWidth, false,
                 [](const std::string& text) { return "title: t\ncredit: " + text + "\n1. [а] | Буква.\n"; },
                 2, "строка «credit:» не помещается"},
        TextLine{"clue", ClueLineFont(), ClueLineWidth, true,
                 [](const std::string& text) { return "title: t\n\n3. [а] | " + text + "\n"; }, 3,
                 "описание не помещается"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CrosswordFileWindow, TheBuiltInTextsFitTheirLines) {
    // TextsTooLong works on a parsed file, so the built-in puzzle is written out as text and read
    // back first.
    EXPECT_TRUE(TextsTooLong(ParsePuzzleFile(WritePuzzleFile(BuiltInPuzzle)).File).empty());
}

}  // namespace
}  // namespace crossword
