// The maker's files and what it hands on: saved, reopened and undone; the
// question on closing with changes; printed to a PDF; played by a program
// of its own.
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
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

namespace crossword {
namespace {

using testing::MakerDriver;

using testing::FileBytes;
using testing::WriteFile;

// A little crossword typed as a teacher types it.
void TypeACrossword(MakerDriver& m) {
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
    EXPECT_EQ(m.window->windowTitle(), "урок.crossword[*] — Конструктор кроссвордов");
    const std::string saved = FileBytes(path);
    EXPECT_EQ(saved, m.window->document().FileText());
    const auto parse = ParsePuzzleFile(saved);
    EXPECT_TRUE(parse.Errors.empty());
    EXPECT_EQ(Keyword(parse.File.puzzle()), U"кот");

    MakerDriver again;
    ASSERT_TRUE(again.window->OpenFile(path));
    EXPECT_EQ(again.window->FilePath(), path);
    EXPECT_EQ(again.form().credit->text(), "5 «А»");
    EXPECT_EQ(again.form().row(2).clue->text(), "Напиток.");
    EXPECT_EQ(again.form().row(2).strip->KeyLetter(), 2);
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
    ASSERT_TRUE(QDir().mkpath(documents));
    MakerDriver m;
    m.Type(QStringLiteral("Школьные вещи"));
    m.Key(Qt::Key_Return);
    m.Key(Qt::Key_Return);
    m.Type(QStringLiteral("математика"));
    m.Key(Qt::Key_Return);
    const char* answers[] = {"мел",   "парта",   "тетрадь", "перо",  "сумка",
                             "класс", "учитель", "линейка", "книга", "ластик"};
    for (const char* answer : answers) {
        m.Type(QString::fromUtf8(answer));
        m.Key(Qt::Key_Tab);
        m.Type(QStringLiteral("Это есть в школе."));
        m.Key(Qt::Key_Return);
    }
    ASSERT_TRUE(m.window->Playable());

    const QString suggested =
        m.SuggestedBySaveDialog([&] { m.Key(Qt::Key_S, QStringLiteral("s"), Qt::ControlModifier); }, true);
    const QString path = QDir(documents).filePath(QStringLiteral("Школьные вещи.crossword"));
    EXPECT_EQ(suggested, path);
    EXPECT_EQ(m.window->FilePath(), path);
    EXPECT_FALSE(m.window->isWindowModified());
    const auto parse = ParsePuzzleFile(FileBytes(path));
    EXPECT_TRUE(parse.Errors.empty());
    EXPECT_EQ(Keyword(parse.File.puzzle()), U"математика");
    for (int r = 1; r <= RowCount; ++r) EXPECT_TRUE(parse.File.puzzle().used(r)) << r;
}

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
    EXPECT_FALSE(m.window->undoAction->isEnabled());
    EXPECT_FALSE(m.window->isWindowModified());
    m.Key(Qt::Key_Z, QStringLiteral("Z"), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.title->text(), "Урок");
    m.Key(Qt::Key_Z, QStringLiteral("Z"), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.row(2).answer->text(), "кот");
    EXPECT_EQ(m.preview().Label2->text(), "Урок");
    EXPECT_TRUE(m.window->redoAction->isEnabled());

    // A field's context menu offers the window's undo and redo, not its own.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), f.title->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.title, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->actions().value(0), m.window->undoAction);
    EXPECT_EQ(menu->actions().value(1), m.window->redoAction);
    menu->close();
}

TEST(MakerFiles, ClosingWithChangesAsksToSaveThem) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("урок.crossword"));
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
        WriteFile(path, handWritten);
        MakerDriver m;
        ASSERT_TRUE(m.window->OpenFile(path));
        m.TypeInto(m.form().row(1).clue, QStringLiteral(" Мяукает."));
        const auto asked = m.AnswerNextMessage(c.answer);
        EXPECT_EQ(m.window->close(), c.closes);
        EXPECT_EQ(*asked, "SaveChanges|Сохранить изменения в кроссворде «урок.crossword»?");
        const std::string now = FileBytes(path);
        EXPECT_EQ(now != handWritten, c.saved);
        if (c.saved) {
            EXPECT_EQ(now, "# мой кроссворд\ntitle: Урок\n1. [к]от | Зверь. Мяукает.\n");
        }
    }
    // Without changes nothing is asked.
    MakerDriver m;
    ASSERT_TRUE(m.window->OpenFile(path));
    EXPECT_TRUE(m.window->close());
}

TEST(MakerFiles, ANewFileIsSavedWhereItWasNamedAndADraftWithMistakesToo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("новый.crossword"));
    MakerDriver m;
    m.window->StartNew(path);
    m.TypeInto(m.form().title, QStringLiteral("Черновик"));
    m.TypeInto(m.form().row(1).answer, QStringLiteral("кот"));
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
        const auto said = m.AnswerNextMessage(QMessageBox::Ok);
        ASSERT_TRUE(m.window->OpenFile(path));
        EXPECT_TRUE(said->contains(QStringLiteral("в кодировке ") + encoding)) << said->toStdString();
        EXPECT_EQ(m.form().title->text(), "Урок");
        EXPECT_EQ(m.form().row(1).clue->text(), "Зверь.");
        EXPECT_TRUE(m.window->Playable());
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
    EXPECT_FALSE(m.form().titleNote->Text().isEmpty());
}

TEST(MakerFiles, AFileThatCannotBeOpenedSaysWhy) {
    QTemporaryDir dir;
    MakerDriver m;
    TypeACrossword(m);
    const auto said = m.AnswerNextMessage(QMessageBox::Ok);
    EXPECT_FALSE(m.window->OpenFile(dir.path()));
    EXPECT_EQ(*said, "|Не удалось открыть «" + dir.path() + "»: это каталог, а не файл.");
    EXPECT_EQ(m.form().title->text(), "Урок природы") << "the crossword being made stays";
}

TEST(MakerFiles, PrintsTheWorksheetTheKeyOrBothAndSavesThePdfOfPrint) {
    QTemporaryDir dir;
    MakerDriver m;
    TypeACrossword(m);
    const struct {
        WorksheetPages pages;
        const char* pageCount;
        bool key;
    } cases[] = {{WorksheetPages::Both, "2", true},
                 {WorksheetPages::Worksheet, "1", false},
                 {WorksheetPages::AnswerKey, "1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pageCount);
        const QString pdf = dir.filePath(QStringLiteral("печать-%1.pdf").arg(static_cast<int>(c.pages)));
        m.window->choosePrinter = [&](QPrinter& printer, WorksheetPages& which) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            which = c.pages;
            return true;
        };
        m.window->printAction->trigger();
        const QString info = ToolOutput(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\n").arg(c.pageCount))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +595 x 842 pts \\(A4\\)"))))
            << "A4: " << info.toStdString();
        const QString text =
            ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Урок природы"))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Ключевое слово: К О Т")), c.key)
            << "the keyword is on the answer key only";
    }
    // The pages can be chosen before the dialog too; it offers that choice first.
    std::optional<WorksheetPages> offered;
    m.window->choosePrinter = [&](QPrinter&, WorksheetPages& which) {
        offered = which;
        return false;
    };
    const auto pageChoices =
        m.window->findChild<QPushButton*>(QStringLiteral("PrintButton"))->menu()->actions();
    ASSERT_EQ(pageChoices.size(), 3);
    pageChoices[2]->trigger();
    EXPECT_EQ(offered, WorksheetPages::AnswerKey);

    // Saved as a PDF: both pages, as crossword --print writes them.
    const QString saved = dir.filePath(QStringLiteral("лист.pdf"));
    EXPECT_EQ(m.window->WritePdf(saved), std::nullopt);
    EXPECT_TRUE(ToolOutput(QStringLiteral("pdfinfo"), {saved})
                    .contains(QRegularExpression(QStringLiteral("Pages: +2\n"))));

    // A crossword with mistakes is not printed.
    m.TypeInto(m.form().row(1).answer, QStringLiteral("x"));
    bool asked = false;
    m.window->choosePrinter = [&](QPrinter&, WorksheetPages&) { return asked = true; };
    EXPECT_FALSE(m.window->printAction->isEnabled());
    m.window->Print();
    EXPECT_FALSE(asked);
}

// A stand-in for the program that records how it was started and ends as told.
QString FakeGame(const QTemporaryDir& dir, const QString& ending) {
    const QString script = dir.filePath(QStringLiteral("game.sh"));
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(
                   "#!/bin/sh\nprintf '%s\\n' \"$1\" > '%1/args'\ncat \"$2\" > '%1/played'\nsleep 0.3\n%2\n")
                   .arg(dir.path(), ending)
                   .toUtf8());
    file.close();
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.window->Playing(); }, 10000));
    EXPECT_TRUE(m.window->isEnabled());
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("args"))), "--\n");
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("played"))), m.window->document().FileText());
    EXPECT_TRUE(m.window->isWindowModified()) << "played, not saved";
}

TEST(MakerFiles, AGameThatFailsSaysWhyAndTheMakerGoesOn) {
    QTemporaryDir dir;
    MakerDriver m;
    TypeACrossword(m);
    const struct {
        QString ending, said;
    } cases[] = {
        {QStringLiteral("echo 'crossword: на этом экране уже открыт кроссворд' >&2; exit 1"),
         QStringLiteral("на этом экране уже открыт кроссворд")},
        {QStringLiteral("kill -SEGV $$"), QStringLiteral("игра завершилась аварийно")},
        {QStringLiteral("exit 3"), QStringLiteral("игра завершилась с кодом 3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ending.toStdString());
        m.window->SetPlayProgram(FakeGame(dir, c.ending));
        m.window->Play();
        ASSERT_TRUE(m.window->Playing());
        const auto said = m.AnswerNextMessage(QMessageBox::Ok);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !said->isEmpty(); }, 10000));
        EXPECT_TRUE(said->startsWith(u'|' + c.said)) << said->toStdString();
        EXPECT_TRUE(m.window->isEnabled());
    }
    // One that cannot start at all.
    m.window->SetPlayProgram(dir.filePath(QStringLiteral("нет такой программы")));
    m.window->Play();
    const auto said = m.AnswerNextMessage(QMessageBox::Ok);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !said->isEmpty(); }, 10000));
    EXPECT_TRUE(said->startsWith(QStringLiteral("|не удалось запустить игру"))) << said->toStdString();
    EXPECT_TRUE(m.window->isEnabled());
}

}  // namespace
}  // namespace crossword
