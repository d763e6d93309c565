// Unsaved work copied and offered again after the maker went without
// saving it; the file changed or removed on disk by someone else.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "bounded_file.h"
#include "maker_driver.h"
#include "recovery_store.h"
#include "run_maker.h"

namespace crossword {
namespace {

using testing::AnswerNextMessageBox;
using testing::MakerDriver;
using testing::ScopedEnvironment;

using testing::FileBytes;
using testing::WriteFile;

// Recovery copies in a folder of the test's own.
struct RecoveryFixture : ::testing::Test {
    // Declared before the variable that takes its path: members are built in this order and
    // destroyed in reverse, so the folder exists before XDG_STATE_HOME names it and is removed
    // only after the variable's object has gone.
    QTemporaryDir state;
    ScopedEnvironment variable{"XDG_STATE_HOME", QFile::encodeName(state.path())};

    // Counts only names ending in .recovery, so a lock file beside a copy does not show here. A
    // folder that does not exist yet gives an empty list, which lets a test call this before
    // anything was written.
    QStringList Copies() const {
        return QDir(RecoveryFolder()).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    }
    // Gives nothing when there are no copies, more than one, or one that cannot be read or parsed.
    // Tests that dereference the result therefore assert the number of copies, or the result
    // itself, first.
    std::optional<RecoveryCopy> OnlyCopy() const {
        const QStringList copies = Copies();
        if (copies.size() != 1) return std::nullopt;
        std::string why;
        const auto text =
            ReadBoundedFile(QFile::encodeName(QDir(RecoveryFolder()).filePath(copies[0])).toStdString(),
                            MaxRecoveryCopyBytes, "", why);
        return text ? ParseRecoveryCopy(*text) : std::nullopt;
    }
    // A copy as a maker that was killed leaves it: no lock held.
    void LeaveCopy(const RecoveryCopy& copy) {
        // No maker may have run in this state folder yet, so the folder is made here; mkpath also
        // succeeds when it is already there.
        QDir().mkpath(RecoveryFolder());
        WriteFile(QDir(RecoveryFolder()).filePath(QStringLiteral("0123abcd.recovery")),
                  FormatRecoveryCopy(copy));
    }
};

// The two texts differ only by " природы" at the end of the title, which is what the tests type
// into the opened lesson. Typing it must turn the first text into the second byte for byte.
const std::string Lesson = "title: Урок\n1. [к]от | Зверь.\n";
const std::string EditedLesson = "title: Урок природы\n1. [к]от | Зверь.\n";

TEST_F(RecoveryFixture, UnsavedWorkIsCopiedSecondsAfterAChangeAndTheCopyGoesWhenSaved) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("урок.crossword"));
    WriteFile(path, Lesson);
    MakerDriver m;
    ASSERT_TRUE(m.window->OpenFile(path));
    m.TypeInto(m.form().title, QStringLiteral(" природы"));
    EXPECT_TRUE(Copies().isEmpty()) << "copied before the delay";
    // The wait runs the event loop, so the delayed copy can be written, and it ends as soon as one
    // appears. Five times the delay is only the limit for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Copies().isEmpty(); }, 5 * MakerWindow::RecoveryCopyDelayMs));
    const auto copy = OnlyCopy();
    ASSERT_TRUE(copy);
    // The copy names its file in the encoding of file names, so the path is encoded before
    // comparing.
    EXPECT_EQ(copy->file, QFile::encodeName(path).toStdString());
    EXPECT_EQ(copy->text, m.window->document().FileText());
    EXPECT_EQ(copy->text, EditedLesson);

    ASSERT_TRUE(m.window->Save());
    EXPECT_TRUE(Copies().isEmpty());
    EXPECT_EQ(FileBytes(path), EditedLesson);
}

TEST_F(RecoveryFixture, TheCopyGoesWhenTheWorkIsUndoneOrThrownAwayOnClosing) {
    MakerDriver m;
    m.TypeInto(m.form().title, QStringLiteral("Урок"));
    m.window->WriteRecoveryCopyNow();
    ASSERT_EQ(Copies().size(), 1);
    // Work never saved to a file has an empty file name in its copy.
    EXPECT_EQ(OnlyCopy()->file, "");
    // One undo takes the title back to empty, so nothing is unsaved and the copy must go without a
    // save.
    m.window->Undo();
    EXPECT_TRUE(Copies().isEmpty());

    m.TypeInto(m.form().title, QStringLiteral("Урок"));
    m.window->WriteRecoveryCopyNow();
    ASSERT_EQ(Copies().size(), 1);
    // The answer is set up before close() because the question is asked inside that call, which
    // returns only after it is answered.
    const auto asked = m.AnswerNextMessage(QMessageBox::Discard);
    EXPECT_TRUE(m.window->close());
    EXPECT_TRUE(asked->startsWith(QStringLiteral("SaveChanges|")));
    EXPECT_TRUE(Copies().isEmpty());
    m.window.reset();
    // Lists every file, not just the copies, and only after the window is destroyed, so a leftover
    // lock would show up here.
    EXPECT_TRUE(QDir(RecoveryFolder()).entryList(QDir::Files).isEmpty()) << "a lock left behind";
}

TEST_F(RecoveryFixture, ACopyLeftByAMakerThatWentIsRestoredRemovedOrKeptForLater) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("урок.crossword"));
    WriteFile(path, Lesson);
    // The copy holds the edited text while the file holds the plain lesson, so the checks can tell
    // which of the two a window shows. Three sessions in turn then meet this one copy: put off,
    // restored, discarded.
    const RecoveryCopy left{QFile::encodeName(path).toStdString(), 1767312000, EditedLesson};

    LeaveCopy(left);
    {
        MakerSession session({});
        // Registered after the session is built: the offer has to come from the event loop that
        // the wait below runs, not from the constructor.
        const auto asked = AnswerNextMessageBox(&session, QMessageBox::Ignore);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !asked->isEmpty(); }, 5000));
        EXPECT_EQ(*asked, QStringLiteral(
                              "RecoveryOffer|Конструктор был закрыт, не сохранив кроссворд «Урок природы»."));
        EXPECT_TRUE(session.Windows().front()->HoldsNothing());
    }
    // Compares an optional with a value, so a missing, second or unreadable copy fails here as
    // well as a changed one.
    EXPECT_EQ(OnlyCopy(), left) << "kept for later";

    {
        MakerSession session({});
        const auto asked = AnswerNextMessageBox(&session, QMessageBox::Yes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !asked->isEmpty(); }, 5000));
        const MakerWindow& window = *session.Windows().front();
        // The session's first window was empty, so the restored work goes into it and no second
        // one opens.
        EXPECT_EQ(session.Windows().size(), 1u);
        EXPECT_EQ(window.document().FileText(), EditedLesson);
        EXPECT_EQ(window.FilePath(), path);
        EXPECT_TRUE(window.isWindowModified());
        // Held by this window now: another start does not offer it.
        EXPECT_TRUE(RecoverySlot::Orphans().empty());
        // Restoring does not remove the copy, since the work is still unsaved. The session then
        // ends without saving, and the same copy is there for the third session to offer.
        EXPECT_EQ(Copies().size(), 1);
    }

    {
        MakerSession session({});
        const auto asked = AnswerNextMessageBox(&session, QMessageBox::Discard);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !asked->isEmpty(); }, 5000));
        EXPECT_TRUE(session.Windows().front()->HoldsNothing());
    }
    EXPECT_TRUE(Copies().isEmpty());
    EXPECT_EQ(FileBytes(path), Lesson) << "the file itself is not touched";
}

TEST_F(RecoveryFixture, TheOfferShowsAFileNameThatLooksLikeMarkupAsItIs) {
    LeaveCopy({"/tmp/<b>урок</b>.crossword", 1767312000, EditedLesson});
    MakerSession session({});
    auto shown = std::make_shared<QStringList>();
    testing::OnNextModal<QMessageBox>(&session, [shown](QMessageBox& box) {
        // Collects each label with text whose format is not plain, automatic detection included,
        // and then the informative text. A list of exactly one entry thus means that no label
        // could read the file name as markup, and that the last entry is the informative text.
        for (const QLabel* label : box.findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->textFormat() != Qt::PlainText) *shown << label->text();
        *shown << box.informativeText();
        box.button(QMessageBox::Ignore)->click();
        return true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown->isEmpty(); }, 5000));
    EXPECT_EQ(shown->size(), 1) << "a label that may read markup: " << shown->join(u'|').toStdString();
    EXPECT_TRUE(shown->back().contains(QStringLiteral("/tmp/<b>урок</b>.crossword")));
}

TEST_F(RecoveryFixture, ARestoredCopyOfAnotherFileGetsAWindowOfItsOwn) {
    QTemporaryDir dir;
    const QString open = dir.filePath(QStringLiteral("открыт.crossword"));
    WriteFile(open, Lesson);
    // A copy without a file name, offered while the first window already holds an opened file:
    // restoring into that window would displace the file, so a second window is expected.
    LeaveCopy({"", 1767312000, EditedLesson});
    MakerSession session(open);
    const auto asked = AnswerNextMessageBox(&session, QMessageBox::Yes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked->isEmpty(); }, 5000));
    // An assertion, not an expectation, because the lines below index the second window.
    ASSERT_EQ(session.Windows().size(), 2u);
    EXPECT_EQ(session.Windows()[0]->FilePath(), open);
    EXPECT_EQ(session.Windows()[1]->FilePath(), "");
    EXPECT_EQ(session.Windows()[1]->document().FileText(), EditedLesson);
}

TEST_F(RecoveryFixture, EndingNowCopiesTheWorkAtOnceAndAsksNothing) {
    MakerDriver m;
    m.TypeInto(m.form().title, QStringLiteral("Урок"));
    m.window->EndNow();
    // No wait here, unlike the delayed copy after typing: the copy must exist when EndNow returns.
    ASSERT_EQ(Copies().size(), 1);
    EXPECT_EQ(OnlyCopy()->text, m.window->document().FileText());
    // No answer is set up, although closing with unsaved work normally asks.
    EXPECT_TRUE(m.window->close()) << "closing asked";
}

// The file changed on disk while the maker has it open.
struct ChangedOnDisk : RecoveryFixture {
    // The base fixture is built first, so the recovery folder is already redirected when the
    // window is made. The path needs the folder declared above it.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("урок.crossword"));
    MakerDriver m;

    void SetUp() override {
        WriteFile(path, Lesson);
        ASSERT_TRUE(m.window->OpenFile(path));
    }
    // Another program's write: a new file renamed over the old, as editors do.
    void ColleagueWrites(const std::string& text) {
        // Within one clock tick the times alone could not tell.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        WriteFile(path + QStringLiteral(".new"), text);
        // QFile::rename does not replace an existing file, so the old one is removed first.
        QFile::remove(path);
        QFile::rename(path + QStringLiteral(".new"), path);
    }
};

TEST_F(ChangedOnDisk, WithoutUnsavedChangesTheFileIsReadAgainAndThatCanBeUndone) {
    const std::string colleagues = "title: Урок коллеги\n1. [к]от | Зверь.\n";
    ColleagueWrites(colleagues);
    m.window->CheckFileOnDisk();
    EXPECT_EQ(m.window->document().FileText(), colleagues);
    EXPECT_FALSE(m.window->isWindowModified());
    EXPECT_TRUE(m.window->statusBar()->currentMessage().contains(QStringLiteral("прочитан заново")));
    // The reading is itself a step that can be undone. Afterwards the window holds the lesson
    // while the disk holds the colleague's text, so the work counts as unsaved.
    m.window->Undo();
    EXPECT_EQ(m.window->document().FileText(), Lesson);
    EXPECT_TRUE(m.window->isWindowModified());
}

TEST_F(ChangedOnDisk, TheSameTextWrittenAgainIsNoChange) {
    ColleagueWrites(Lesson);
    m.TypeInto(m.form().title, QStringLiteral(" природы"));
    // This answer is meant to stay unused: an empty result shows that neither the check nor the
    // save asked anything, although the file on disk was replaced.
    const auto asked = m.AnswerNextMessage(QMessageBox::Cancel);
    m.window->CheckFileOnDisk();
    ASSERT_TRUE(m.window->Save());
    EXPECT_TRUE(asked->isEmpty()) << asked->toStdString();
    testing::StopAnsweringMessages(m.window.get());
    EXPECT_EQ(FileBytes(path), EditedLesson);
}

TEST_F(ChangedOnDisk, WithUnsavedChangesItAsksAndASaveAsksBeforeOverwriting) {
    const std::string colleagues = "title: Урок коллеги\n1. [к]от | Зверь.\n";
    // Typed before the colleague writes, so the check finds both unsaved work and a changed file
    // and has to ask instead of reading again by itself.
    m.TypeInto(m.form().title, QStringLiteral(" природы"));
    ColleagueWrites(colleagues);
    auto asked = m.AnswerNextMessage(QMessageBox::Ignore);
    m.window->CheckFileOnDisk();
    EXPECT_TRUE(asked->startsWith(QStringLiteral("ReloadChanged|"))) << asked->toStdString();
    EXPECT_EQ(m.window->document().FileText(), EditedLesson) << "the teacher kept their changes";
    // Asked once for each change, not at every activation.
    asked = m.AnswerNextMessage(QMessageBox::Ignore);
    m.window->CheckFileOnDisk();
    EXPECT_TRUE(asked->isEmpty());
    // The second check asked nothing, so its answer is still waiting. It is withdrawn here, or it
    // could answer the save's question below with Ignore.
    testing::StopAnsweringMessages(m.window.get());

    // Having kept the changes at the check does not permit overwriting: the save asks a question
    // of its own. Cancel makes Save return false and leaves the colleague's text on disk and the
    // work unsaved.
    asked = m.AnswerNextMessage(QMessageBox::Cancel);
    EXPECT_FALSE(m.window->Save());
    EXPECT_TRUE(asked->startsWith(QStringLiteral("ChangedOnDisk|"))) << asked->toStdString();
    EXPECT_EQ(FileBytes(path), colleagues);
    EXPECT_TRUE(m.window->isWindowModified());

    asked = m.AnswerNextMessage(QMessageBox::Save);
    EXPECT_TRUE(m.window->Save());
    EXPECT_EQ(FileBytes(path), EditedLesson);
    EXPECT_FALSE(m.window->isWindowModified());
}

TEST_F(ChangedOnDisk, WithUnsavedChangesReadingAgainKeepsThemForUndo) {
    const std::string colleagues = "title: Урок коллеги\n1. [к]от | Зверь.\n";
    m.TypeInto(m.form().title, QStringLiteral(" природы"));
    ColleagueWrites(colleagues);
    const auto asked = m.AnswerNextMessage(QMessageBox::Open);
    m.window->CheckFileOnDisk();
    EXPECT_EQ(m.window->document().FileText(), colleagues);
    // Undo returns to the edited text, not to the lesson as opened: reading again is a step on top
    // of the typing and does not clear the earlier ones.
    m.window->Undo();
    EXPECT_EQ(m.window->document().FileText(), EditedLesson);
}

TEST_F(ChangedOnDisk, ARemovedFileLeavesTheWorkUnsavedAndASaveWritesItAgain) {
    ASSERT_TRUE(QFile::remove(path));
    m.window->CheckFileOnDisk();
    // Nothing was typed, yet the work is unsaved, because no file holds it any more.
    EXPECT_TRUE(m.window->isWindowModified());
    EXPECT_TRUE(m.window->statusBar()->currentMessage().contains(QStringLiteral("удалён")));
    // Saving asks even though there is nothing to overwrite. The question has the same name as for
    // a changed file, so the check below also reads its text to see that it speaks of a removed
    // one.
    const auto asked = m.AnswerNextMessage(QMessageBox::Save);
    EXPECT_TRUE(m.window->Save());
    EXPECT_TRUE(asked->startsWith(QStringLiteral("ChangedOnDisk|Файл «урок.crossword» удалён")))
        << asked->toStdString();
    EXPECT_EQ(FileBytes(path), Lesson);
    EXPECT_FALSE(m.window->isWindowModified());
}

}  // namespace
}  // namespace crossword
