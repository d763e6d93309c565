// The maker's files and what it hands on: saved, reopened and undone; the
// question on closing with changes; printed to a PDF; played by a program
// of its own.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <QLabel>
#include <QMenu>

#include "maker_driver.h"
#include "print_choice.h"
#include "worksheet_printing.h"

namespace crossword {
namespace {

using testing::MakerDriver;

using testing::FileBytes;
using testing::WriteFile;

// A little crossword typed as a teacher types it.
void TypeACrossword(MakerDriver& m) {
    // The answers carry the keyword down the column: «кит» gives its first letter, «сок» its
    // second, «тир» its first, so к, о, т. Tests below rely on these words: the nine cells in the
    // preview, key letter 2 in row 2, and the «К О Т» that PageKinds looks for.
    MakerFormView& f = m.form();
    m.TypeInto(f.title, QStringLiteral("Урок природы"));
    m.TypeInto(f.credit, QStringLiteral("5 «А»"));
    m.TypeInto(f.keyword, QStringLiteral("кот"));
    m.TypeInto(f.row(1).answer, QStringLiteral("кит"));
    m.TypeInto(f.row(1).clue, QStringLiteral("Морское животное."));
    m.TypeInto(f.row(2).answer, QStringLiteral("сок"));
    m.TypeInto(f.row(2).clue, QStringLiteral("Напиток."));
    m.TypeInto(f.row(3).answer, QStringLiteral("тир"));
    m.TypeInto(f.row(3).clue, QStringLiteral("Место для стрельбы."));
}

// What a program's standard output says of a file (pdfinfo, pdftotext).
QString ToolOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that is not installed ends up here as well as one that takes over 20 seconds. The
    // text returned matches none of the patterns the callers look for, so the test fails on its
    // expectation instead of hanging.
    if (!process.waitForFinished(20000)) return QStringLiteral("(%1 did not finish)").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(MakerFiles, ASavedCrosswordReopensAsItWasAndPlaysWithTheReader) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("урок.crossword"));
    MakerDriver m;
    TypeACrossword(m);
    ASSERT_TRUE(m.window->SaveTo(path));
    EXPECT_FALSE(m.window->isWindowModified());
    // Qt keeps the «[*]» in the title it returns; on screen it becomes a mark only while the
    // window is modified, so the expected title has it even right after saving.
    EXPECT_EQ(m.window->windowTitle(), "урок.crossword[*] — Конструктор кроссвордов");
    const std::string saved = FileBytes(path);
    EXPECT_EQ(saved, m.window->document().FileText());
    // The saved text goes through the parser separately from the window, so a file that only the
    // maker could understand would fail here.
    const auto parse = ParsePuzzleFile(saved);
    EXPECT_TRUE(parse.Errors.empty());
    EXPECT_EQ(Keyword(parse.File.puzzle()), U"кот");

    // A second window starts with nothing from the first, so what it shows can only have come from
    // the file.
    MakerDriver again;
    ASSERT_TRUE(again.window->OpenFile(path));
    EXPECT_EQ(again.window->FilePath(), path);
    EXPECT_EQ(again.form().credit->text(), "5 «А»");
    EXPECT_EQ(again.form().row(2).clue->text(), "Напиток.");
    // Letters are counted from 1: the keyword's second letter, «о», is the second letter of «сок».
    EXPECT_EQ(again.form().row(2).strip->KeyLetter(), 2);
    // Three answers of three letters each: 3 + 3 + 3 = 9 cells.
    EXPECT_EQ(again.preview().game().layout().CellCount, 9);
    EXPECT_FALSE(again.window->isWindowModified());
    // Saved unchanged, the file stays byte for byte the same.
    ASSERT_TRUE(again.window->Save());
    EXPECT_EQ(FileBytes(path), saved);
}

// What a teacher new to the maker does: ten rows typed from the keyboard,
// saved where the save dialog suggests, the documents folder.
TEST(MakerFiles, ATenRowCrosswordTypedFromScratchIsSavedInTheDocumentsFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation only names the folder, which need not exist yet; mkpath also succeeds when
    // it is already there.
    ASSERT_TRUE(QDir().mkpath(documents));
    MakerDriver m;
    // No field is focused by the test, so the title must have the focus when the window opens. The
    // first Return leaves the title, the second passes the credit, left empty, and the letters
    // after them go to the keyword.
    m.Type(QStringLiteral("Школьные вещи"));
    m.Key(Qt::Key_Return);
    m.Key(Qt::Key_Return);
    m.Type(QStringLiteral("математика"));
    m.Key(Qt::Key_Return);
    // Each answer holds the keyword's letter for its row, in order: «мел» м, «парта» а, «тетрадь»
    // т, «перо» е, and so on to «ластик» for the last а. Changing an answer or the order can leave
    // a row without its letter.
    const char* answers[] = {"мел",   "парта",   "тетрадь", "перо",  "сумка",
                             "класс", "учитель", "линейка", "книга", "ластик"};
    // Tab goes from an answer to its clue and Return from the clue to the next row's answer. One
    // key that moved the focus elsewhere would put all the later words in the wrong fields.
    for (const char* answer : answers) {
        m.Type(QString::fromUtf8(answer));
        m.Key(Qt::Key_Tab);
        m.Type(QStringLiteral("Это есть в школе."));
        m.Key(Qt::Key_Return);
    }
    ASSERT_TRUE(m.window->Playable());

    // The crossword has no file yet, so Ctrl+S opens the save dialog. The key press returns only
    // once the dialog is closed, and the timer that accepts it is started before the key is sent;
    // accepting it also writes the file read below.
    const QString suggested =
        m.SuggestedBySaveDialog([&] { m.Key(Qt::Key_S, QStringLiteral("s"), Qt::ControlModifier); }, true);
    // The suggested name is the title with the extension added.
    const QString path = QDir(documents).filePath(QStringLiteral("Школьные вещи.crossword"));
    EXPECT_EQ(suggested, path);
    EXPECT_EQ(m.window->FilePath(), path);
    EXPECT_FALSE(m.window->isWindowModified());
    const auto parse = ParsePuzzleFile(FileBytes(path));
    EXPECT_TRUE(parse.Errors.empty());
    EXPECT_EQ(Keyword(parse.File.puzzle()), U"математика");
    for (int r = 1; r <= RowCount; ++r) EXPECT_TRUE(parse.File.puzzle().used(r)) << r;
}

// The typing in one field is undone as one step: three fields are filled with many key presses,
// and three undos empty the form again. Redo then brings the fields back in the order they were
// typed.
TEST(MakerFiles, UndoAndRedoCoverTheWholeFormAndFollowTheField) {
    MakerDriver m;
    MakerFormView& f = m.form();
    m.TypeInto(f.title, QStringLiteral("Урок"));
    m.TypeInto(f.row(2).answer, QStringLiteral("кот"));
    m.TypeInto(f.row(2).clue, QStringLiteral("Зверь"));
    // Ctrl+Z in a field is the form's undo, not the field's own.
    m.Key(Qt::Key_Z, QStringLiteral("z"), Qt::ControlModifier);
    EXPECT_EQ(f.row(2).clue->text(), "");
    m.Key(Qt::Key_Z, QStringLiteral("z"), Qt::ControlModifier);
    EXPECT_EQ(f.row(2).answer->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f.row(2).answer) << "the focus goes to the field undone";
    m.Key(Qt::Key_Z, QStringLiteral("z"), Qt::ControlModifier);
    EXPECT_EQ(f.title->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f.title);
    // With every step undone the form is back at its starting state, so there is nothing left to
    // undo and nothing to save.
    EXPECT_FALSE(m.window->undoAction->isEnabled());
    EXPECT_FALSE(m.window->isWindowModified());
    m.Key(Qt::Key_Z, QStringLiteral("Z"), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.title->text(), "Урок");
    m.Key(Qt::Key_Z, QStringLiteral("Z"), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.row(2).answer->text(), "кот");
    EXPECT_EQ(m.preview().Label2->text(), "Урок");
    // Two of the three steps are redone; the clue «Зверь» is still waiting.
    EXPECT_TRUE(m.window->redoAction->isEnabled());

    // A field's context menu offers the window's undo and redo, not its own.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), f.title->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers the event before it returns, so the menu is already the active popup on
    // the next line.
    QApplication::sendEvent(f.title, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // value() gives null for a missing entry, so a menu that is too short fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(menu->actions().value(0), m.window->undoAction);
    EXPECT_EQ(menu->actions().value(1), m.window->redoAction);
    menu->close();
}

TEST(MakerFiles, ClosingWithChangesAsksToSaveThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("урок.crossword"));
    // A file as written by hand, with a comment line and its own layout, so that the saved case
    // can show that only the edited clue changes.
    const std::string handWritten = "# мой кроссворд\ntitle: Урок\n1. [к]от | Зверь.\n";
    struct Case {
        QMessageBox::StandardButton answer;
        bool closes;
        bool saved;
    } cases[] = {{QMessageBox::Cancel, false, false},
                 {QMessageBox::Discard, true, false},
                 {QMessageBox::Save, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Written anew for each answer, so no case starts from what an earlier one saved.
        WriteFile(path, handWritten);
        MakerDriver m;
        ASSERT_TRUE(m.window->OpenFile(path));
        m.TypeInto(m.form().row(1).clue, QStringLiteral(" Мяукает."));
        // The answerer has to be in place before close(), which does not return until the question
        // is answered. For Cancel close() then returns false and the window stays open.
        const auto asked = m.AnswerNextMessage(c.answer);
        EXPECT_EQ(m.window->close(), c.closes);
        EXPECT_EQ(*asked, "SaveChanges|Сохранить изменения в кроссворде «Урок»?");
        const std::string now = FileBytes(path);
        EXPECT_EQ(now != handWritten, c.saved);
        if (c.saved) {
            // The comment line, the order and the brackets around the key letter stay as they
            // were; only the typed words are added to the clue.
            EXPECT_EQ(now, "# мой кроссворд\ntitle: Урок\n1. [к]от | Зверь. Мяукает.\n");
        }
    }
    // Named by the title without «Кроссворд» and its quotes, else by the file without its extension.
    const std::pair<std::string, QString> named[] = {
        {"title: Кроссворд «Гидросфера»\n1. [к]от | Зверь.\n", QStringLiteral("в кроссворде «Гидросфера»?")},
        {"title:\n1. [к]от | Зверь.\n", QStringLiteral("в кроссворде «урок»?")},
    };
    // The file is «урок.crossword» both times. The first text has a title, which gives
    // «Гидросфера»; the second has an empty one, so the question falls back to «урок».
    for (const auto& [text, question] : named) {
        WriteFile(path, text);
        MakerDriver m;
        ASSERT_TRUE(m.window->OpenFile(path));
        m.TypeInto(m.form().row(1).clue, QStringLiteral(" Мяукает."));
        const auto asked = m.AnswerNextMessage(QMessageBox::Discard);
        EXPECT_TRUE(m.window->close());
        EXPECT_EQ(*asked, "SaveChanges|Сохранить изменения " + question);
    }
    MakerDriver untitled;
    untitled.TypeInto(untitled.form().row(1).answer, QStringLiteral("кот"));
    const auto asked = untitled.AnswerNextMessage(QMessageBox::Discard);
    EXPECT_TRUE(untitled.window->close());
    EXPECT_EQ(*asked, "SaveChanges|Сохранить изменения в новом кроссворде?");
    // Without changes nothing is asked.
    MakerDriver m;
    // No answerer is set for this window: a question asked here would be left open and hold up
    // close().
    ASSERT_TRUE(m.window->OpenFile(path));
    EXPECT_TRUE(m.window->close());
}

TEST(MakerFiles, ANewFileIsSavedWhereItWasNamedAndADraftWithMistakesToo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("новый.crossword"));
    MakerDriver m;
    // The path is given before anything is saved, so the Ctrl+S below writes straight to it with
    // no dialog to answer.
    m.window->StartNew(path);
    m.TypeInto(m.form().title, QStringLiteral("Черновик"));
    m.TypeInto(m.form().row(1).answer, QStringLiteral("кот"));
    // One answer without a keyword or a clue is not a playable crossword, yet saving it must
    // succeed and clear the modified mark, with the status bar saying that it cannot be played
    // yet.
    ASSERT_FALSE(m.window->Playable());
    m.Key(Qt::Key_S, QStringLiteral("s"), Qt::ControlModifier);
    EXPECT_FALSE(m.window->isWindowModified());
    EXPECT_EQ(FileBytes(path), m.window->document().FileText());
    EXPECT_TRUE(m.window->statusBar()->currentMessage().contains(QStringLiteral("играть его пока нельзя")))
        << m.window->statusBar()->currentMessage().toStdString();
}

// Notepad's «ANSI» and «Юникод»: what the game refuses, the maker reads and saves in UTF-8.
TEST(MakerFiles, AFileInAnotherEncodingIsReadAndSavedInUtf8) {
    QTemporaryDir dir;
    const std::string utf8 = "title: Урок\n1. [к]от | Зверь.\n";
    const QString text = QString::fromStdString(utf8);
    // The same text in either byte order, with or without a byte-order mark. The big-endian file
    // below has none, so its encoding has to be recognised from the bytes themselves.
    const auto utf16 = [&](QStringConverter::Encoding order, bool mark) {
        QStringEncoder encoder(order,
                               mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        const QByteArray bytes = encoder.encode(text);
        return bytes.toStdString();
    };
    const std::pair<std::string, QString> files[] = {
        {"title: \xD3\xF0\xEE\xEA\n1. [\xEA]\xEE\xF2 | \xC7\xE2\xE5\xF0\xFC.\n",
         QStringLiteral("Windows-1251")},
        {utf16(QStringConverter::Utf16LE, true), QStringLiteral("UTF-16")},
        {utf16(QStringConverter::Utf16BE, false), QStringLiteral("UTF-16")},
    };
    for (const auto& [bytes, encoding] : files) {
        SCOPED_TRACE(encoding.toStdString());
        const QString path = dir.filePath(QStringLiteral("блокнот.crossword"));
        WriteFile(path, bytes);
        MakerDriver m;
        // The notice about the encoding comes up while OpenFile runs, so its answer is prepared
        // first.
        const auto said = m.AnswerNextMessage(QMessageBox::Ok);
        ASSERT_TRUE(m.window->OpenFile(path));
        EXPECT_TRUE(said->contains(QStringLiteral("в кодировке ") + encoding)) << said->toStdString();
        EXPECT_EQ(m.form().title->text(), "Урок");
        EXPECT_EQ(m.form().row(1).clue->text(), "Зверь.");
        EXPECT_TRUE(m.window->Playable());
        // Nothing was typed, but the file on disk differs from what would be saved, so the window
        // counts as changed until Save has written it in UTF-8.
        EXPECT_TRUE(m.window->isWindowModified()) << "not yet saved in UTF-8";
        ASSERT_TRUE(m.window->Save());
        EXPECT_EQ(FileBytes(path), utf8);
        EXPECT_FALSE(m.window->isWindowModified());
    }
}

// A file of nothing the form can show still shows its mistakes.
TEST(MakerFiles, AFileWithoutAnythingTheFormShowsStillShowsItsMistakes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("пусто.crossword"));
    WriteFile(path, "# только комментарий\n");
    MakerDriver m;
    ASSERT_TRUE(m.window->OpenFile(path));
    EXPECT_FALSE(m.window->errors().empty());
    // There is no row for the mistake to stand beside, so the note at the title has to show it.
    EXPECT_FALSE(m.form().titleNote->Text().isEmpty());
}

TEST(MakerFiles, AFileThatCannotBeOpenedSaysWhy) {
    QTemporaryDir dir;
    MakerDriver m;
    // The form is filled first, so the last check can tell that a failed opening leaves the
    // unsaved crossword alone.
    TypeACrossword(m);
    // Only a box with an Ok button is answered. The error box has no object name, so the recorded
    // text starts with the «|».
    const auto said = m.AnswerNextMessage(QMessageBox::Ok);
    EXPECT_FALSE(m.window->OpenFile(dir.path()));
    EXPECT_EQ(*said, "|Не удалось открыть «" + dir.path() + "»: это каталог, а не файл.");
    EXPECT_EQ(m.form().title->text(), "Урок природы") << "the crossword being made stays";
}

// What each page of a printed PDF is, in order: W for a pupils' sheet (the
// task, the keyword's boxes empty), K for the answer key (their letters in
// them), ? for anything else.
QString PageKinds(const QString& pdf) {
    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {pdf});
    // If pdfinfo fails there is no match, the number is 0 and the result is an empty string, which
    // differs from every expected sequence.
    const int pages = QRegularExpression(QStringLiteral("Pages: +(\\d+)\n")).match(info).captured(1).toInt();
    QString kinds;
    for (int page = 1; page <= pages; ++page) {
        const QString number = QString::number(page);
        // The same number as first and last page limits pdftotext to one page, and the final «-»
        // sends the text to standard output.
        const QString text =
            ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"), number,
                                                     QStringLiteral("-l"), number, pdf, QStringLiteral("-")});
        const bool task = text.contains(
            QStringLiteral("Впишите ответы в строки. В выделенном столбце получится ключевое слово."));
        // The boxes come out as letters with spaces between them. The keyword is fixed here, so
        // PageKinds only recognises the answer key of a crossword whose keyword is «кот».
        const bool filled = text.contains(QStringLiteral("Ключевое слово: К О Т\n"));
        const bool empty = text.contains(QStringLiteral("Ключевое слово:\n"));
        // All three signs must agree. A page with the task but the keyword filled in is «?», not
        // W, so answers leaking onto a pupils' sheet fail the test.
        kinds += task && empty && !filled ? u'W' : !task && filled && !empty ? u'K' : u'?';
    }
    return kinds;
}

TEST(MakerFiles, PrintsThePupilsSheetsAsManyTimesAsTheCopiesAndTheAnswerKeyOnce) {
    QTemporaryDir dir;
    MakerDriver m;
    TypeACrossword(m);
    // The copies multiply the worksheet alone: 25 copies of both make 25 W and one K, 26 pages,
    // and five copies of the answer key still make one. The counts 1, 3 and 25 also take the three
    // Russian plural forms: лист, листа, листов.
    const struct {
        WorksheetPages pages;
        int copies;
        QString kinds;
        const char* said;
    } cases[] = {
        {WorksheetPages::Worksheet, 1, QStringLiteral("W"), "1 лист для учеников"},
        {WorksheetPages::Worksheet, 3, QStringLiteral("WWW"), "3 листа для учеников"},
        {WorksheetPages::AnswerKey, 5, QStringLiteral("K"), "ответы"},
        {WorksheetPages::Both, 1, QStringLiteral("WK"), "1 лист для учеников и ответы"},
        {WorksheetPages::Both, 25, QString(25, u'W') + u'K', "25 листов для учеников и ответы"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // The choice and the copies are in the name, so no case can read the pages of an earlier
        // one.
        const QString pdf = dir.filePath(QStringLiteral("печать-%1-%2.pdf").arg(int(c.pages)).arg(c.copies));
        // Takes the place of the print dialog: it sets up the printer, fills in the choice and
        // returns true to go on. It refers to this round's variables, so it must be replaced
        // before anything prints after the round ends.
        m.window->choosePrinter = [&](QPrinter& printer, WorksheetPages& which) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setCopyCount(c.copies);
            which = c.pages;
            return true;
        };
        m.window->printAction->trigger();
        EXPECT_EQ(PageKinds(pdf), c.kinds);
        const QString info = ToolOutput(QStringLiteral("pdfinfo"), {pdf});
        // A4 is 210 x 297 mm, which at 72 points to the inch is about 595 x 842.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +595 x 842 pts \\(A4\\)"))))
            << "A4: " << info.toStdString();
        EXPECT_TRUE(ToolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                        .contains(QStringLiteral("Урок природы")));
        EXPECT_EQ(
            m.window->statusBar()->currentMessage(),
            QStringLiteral("Записано в «%1»: %2.").arg(QFileInfo(pdf).fileName(), QString::fromUtf8(c.said)));
    }

    // Saved as a PDF: both pages once, as crossword --print writes them.
    const QString saved = dir.filePath(QStringLiteral("лист.pdf"));
    EXPECT_EQ(m.window->WritePdf(saved), std::nullopt);
    EXPECT_EQ(PageKinds(saved), "WK");

    // A crossword with mistakes is not printed.
    m.TypeInto(m.form().row(1).answer, QStringLiteral("x"));
    bool asked = false;
    m.window->choosePrinter = [&](QPrinter&, WorksheetPages&) { return asked = true; };
    EXPECT_FALSE(m.window->printAction->isEnabled());
    // A disabled action cannot be triggered, so Print is called directly to see that it also
    // refuses by itself, before it asks for a printer.
    m.window->Print();
    EXPECT_FALSE(asked);
}

TEST(MakerFiles, PrintOffersThePupilsSheetsFirstAndThePreviewsButtonEachChoice) {
    MakerDriver m;
    TypeACrossword(m);
    std::optional<WorksheetPages> offered;
    // On entry `which` holds the choice to be offered. Returning false is the same as cancelling,
    // so nothing is printed.
    m.window->choosePrinter = [&](QPrinter&, WorksheetPages& which) {
        offered = which;
        return false;
    };
    m.Key(Qt::Key_P, {}, Qt::ControlModifier);
    EXPECT_EQ(offered, WorksheetPages::Worksheet) << "Ctrl+P";

    const auto choices = m.window->findChild<QPushButton*>(QStringLiteral("PrintButton"))->menu()->actions();
    const std::pair<const char*, WorksheetPages> expected[] = {
        {"&Листы для учеников…", WorksheetPages::Worksheet},
        {"&Ответы…", WorksheetPages::AnswerKey},
        {"Листы &и ответы…", WorksheetPages::Both}};
    ASSERT_EQ(choices.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Cleared each time, so an entry that does not reach the chooser fails instead of passing
        // on the previous entry's value.
        offered.reset();
        EXPECT_EQ(choices[i]->text(), QString::fromUtf8(expected[i].first));
        choices[i]->trigger();
        EXPECT_EQ(offered, expected[i].second);
    }
}

// Qt's own print dialog, as the teacher finds it: what to print over the
// printer and the copies in sight, without «Параметры >>»; the choice and the
// copies made there reach the pages. It prints to a file, whatever printers
// the machine has.
TEST(MakerFiles, ThePrintDialogShowsWhatToPrintAndTheCopiesAndPrintsThem) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("диалог.pdf"));
    MakerDriver m;
    TypeACrossword(m);
    struct Seen {
        QString title, titleAfter;
        bool choiceShown = false, pupilsFirst = false;
        bool copiesShown = false;
    };
    // Shared with the timer's function, which runs later from the event loop. Its fields start out
    // false or empty, so a dialog that never came fails the checks.
    auto seen = std::make_shared<Seen>();
    testing::OnNextModal<QPrintDialog>(m.window.get(), [seen, pdf](QPrintDialog& dialog) {
        // The dialog can be the active modal window before it is on screen; returning false leaves
        // the timer to try again 20 ms later.
        if (!dialog.isVisible()) return false;
        seen->title = dialog.windowTitle();
        auto* choice = dialog.findChild<PrintChoice*>();
        if (choice) {
            seen->choiceShown = choice->isVisible() && choice->Button(WorksheetPages::Both)->isVisible();
            seen->pupilsFirst = choice->Pages() == WorksheetPages::Worksheet;
            choice->Button(WorksheetPages::Both)->click();
        }
        seen->titleAfter = dialog.windowTitle();
        // «copies», «printers» and «filename» are object names inside Qt's own dialog, not the
        // maker's, so each is checked for null before it is used.
        if (auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"))) {
            seen->copiesShown = copies->isVisible();
            copies->setValue(3);
        }
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (printers && file) {
            printers->setCurrentIndex(printers->count() - 1);  // «Печать в файл (PDF)»
            file->setText(pdf);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        } else {
            // Without the fields for printing to a file the dialog is still closed; left open, it
            // would keep the trigger below from ever returning.
            dialog.reject();
        }
        return true;
    });
    m.window->printAction->trigger();
    EXPECT_EQ(seen->title, "Печать: листы для учеников");
    EXPECT_TRUE(seen->choiceShown);
    EXPECT_TRUE(seen->pupilsFirst);
    EXPECT_EQ(seen->titleAfter, "Печать: листы и ответы");
    EXPECT_TRUE(seen->copiesShown);
    EXPECT_EQ(PageKinds(pdf), "WWWK");
}

// The printer as the print dialog leaves it, and as the pages go to it.
TEST(MakerFiles, APrinterGetsOneCopyOneSidedAndTheWorksheetPaintedForEachCopy) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(3);
    printer.setCollateCopies(true);
    printer.setDuplex(QPrinter::DuplexLongSide);
    // The copies are taken off the printer and returned. Left there, the printer would repeat the
    // whole job, the answer key included, on top of the worksheets painted for each copy.
    EXPECT_EQ(TakePupilCopies(printer), 3);
    EXPECT_EQ(printer.copyCount(), 1);
    // Printed on both sides, W W W K would put the answers on the back of the third pupil's sheet.
    EXPECT_EQ(printer.duplex(), QPrinter::DuplexNone);

    // Qt's own PDF printer stands in for a real one.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("принтер.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    MakerDriver m;
    TypeACrossword(m);
    const PuzzleFile shown = m.window->document().Preview();
    EXPECT_EQ(PrintWorksheetOn(printer, shown.puzzle(), shown.ShownCredit(), WorksheetPages::Both, 3),
              std::nullopt);
    EXPECT_EQ(PageKinds(pdf), "WWWK");
}

// A stand-in for the program that records how it was started and ends as told.
QString FakeGame(const QTemporaryDir& dir, const QString& ending) {
    const QString script = dir.filePath(QStringLiteral("game.sh"));
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The loop leaves the last argument, the crossword's path, in `last`. The others go to «args»
    // one to a line, with `head` dropping the path, and the crossword itself is copied to
    // «played». The short sleep keeps the game running long enough for a test to look at the
    // window meanwhile.
    file.write(
        QStringLiteral("#!/bin/sh\nfor last; do :; done\nprintf '%s\\n' \"$@\" | head -n -1 > '%1/args'\n"
                       "cat \"$last\" > '%1/played'\nsleep 0.3\n%2\n")
            .arg(dir.path(), ending)
            .toUtf8());
    file.close();
    // The script is started as a program, so its owner needs the right to execute it.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

TEST(MakerFiles, PlayRunsTheGameOnTheCrosswordAsItIsAndWaitsForItsEnd) {
    QTemporaryDir dir;
    MakerDriver m;
    TypeACrossword(m);
    m.window->SetPlayProgram(FakeGame(dir, QStringLiteral("exit 0")));
    m.Key(Qt::Key_F5);
    EXPECT_TRUE(m.window->Playing());
    EXPECT_FALSE(m.window->isEnabled()) << "nothing is edited while the game runs";
    EXPECT_FALSE(m.window->close()) << "nor is the maker closed";
    // Waiting this way keeps the event loop running, through which the window learns that the game
    // has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.window->Playing(); }, 10000));
    EXPECT_TRUE(m.window->isEnabled());
    // The «--» ends the options, so the path after it is taken as a file whatever its name begins
    // with.
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("args"))), "--no-results\n--\n");
    // The crossword was never saved, so the game must have been given the form's present text.
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("played"))), m.window->document().FileText());
    EXPECT_TRUE(m.window->isWindowModified()) << "played, not saved";
}

TEST(MakerFiles, PlayOnBoardRunsTheGameWithTheLetterPad) {
    QTemporaryDir dir;
    MakerDriver m;
    TypeACrossword(m);
    m.window->SetPlayProgram(FakeGame(dir, QStringLiteral("exit 0")));
    m.Key(Qt::Key_F5, {}, Qt::ShiftModifier);
    EXPECT_TRUE(m.window->Playing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.window->Playing(); }, 10000));
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("args"))), "--touch\n--no-results\n--\n");
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("played"))), m.window->document().FileText());
}

TEST(MakerFiles, AGameThatFailsSaysWhyAndTheMakerGoesOn) {
    QTemporaryDir dir;
    MakerDriver m;
    TypeACrossword(m);
    // The first ending writes to standard error: the message shows that line without the
    // «crossword: » prefix, with a capital letter and a full stop. The second makes the shell kill
    // itself with a signal, which counts as a crash, not as an exit code.
    const struct {
        QString ending, said;
    } cases[] = {
        {QStringLiteral("echo 'crossword: на этом экране уже открыт кроссворд' >&2; exit 1"),
         QStringLiteral("На этом экране уже открыт кроссворд.")},
        {QStringLiteral("kill -SEGV $$"), QStringLiteral("Игра завершилась аварийно.")},
        {QStringLiteral("exit 3"), QStringLiteral("Игра завершилась с кодом 3.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending.toStdString());
        m.window->SetPlayProgram(FakeGame(dir, c.ending));
        m.window->Play();
        ASSERT_TRUE(m.window->Playing());
        // The answerer can be set after Play, because the script sleeps first and the message
        // opens only once the event loop runs in the wait below.
        const auto said = m.AnswerNextMessage(QMessageBox::Ok);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !said->isEmpty(); }, 10000));
        EXPECT_TRUE(said->startsWith(u'|' + c.said)) << said->toStdString();
        EXPECT_TRUE(m.window->isEnabled());
    }
    // One that cannot start at all.
    m.window->SetPlayProgram(dir.filePath(QStringLiteral("нет такой программы")));
    // Play returns before the failure is reported, so here too the answer is prepared afterwards.
    m.window->Play();
    const auto said = m.AnswerNextMessage(QMessageBox::Ok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !said->isEmpty(); }, 10000));
    EXPECT_TRUE(said->startsWith(QStringLiteral("|Не удалось запустить игру"))) << said->toStdString();
    EXPECT_TRUE(m.window->isEnabled());
}

}  // namespace
}  // namespace crossword
