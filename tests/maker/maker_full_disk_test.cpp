// A full disk loses nothing of the teacher's: a save that cannot be written
// says why, keeps the file on disk as it was and the work unsaved; the game
// is not started from a cut-off file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "maker_driver.h"
#include "small_disk.h"
#include "web_page.h"

namespace crossword {
namespace testing {
extern std::string MountNamespaceProblem;
}
namespace {

using testing::MakerDriver;

using testing::FileBytes;
using testing::WriteFile;

// A crossword of some 990 bytes, as a teacher's is.
const std::string Lesson =
    "# Урок природы, 5 «А»\ntitle: Урок\n1. [к]от | Зверь." + std::string(900, ' ') + "\n";

class MakerOnAFullDisk : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        if (!testing::MountNamespaceProblem.empty()) GTEST_SKIP() << testing::MountNamespaceProblem;
        disk_ = std::make_unique<testing::SmallDisk>(folder_.path().toStdString(), 256 * 1024);
        ASSERT_EQ(disk_->Problem(), "");
    }
    QString OnDisk(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
    bool LeaveFree() { return disk_->LeaveFree(GetParam()); }
    // Some 20 kB more than the file had: more than the disk has left.
    static void TypeALongClue(MakerDriver& m) {
        m.window->form().row(2).clue->setText(QString(10000, u'ж'));
        emit m.window->form().clueEdited(2, QString(10000, u'ж'));
    }

    QTemporaryDir folder_;
    std::unique_ptr<testing::SmallDisk> disk_;
};

TEST_P(MakerOnAFullDisk, ASaveSaysWhyAndKeepsTheFileAsItWasAndTheWorkUnsaved) {
    const QString path = OnDisk("урок.crossword");
    WriteFile(path, Lesson);
    MakerDriver m;
    ASSERT_TRUE(m.window->OpenFile(path));
    TypeALongClue(m);
    ASSERT_TRUE(LeaveFree());

    const auto said = m.AnswerNextMessage(QMessageBox::Ok);
    EXPECT_FALSE(m.window->Save());
    EXPECT_TRUE(said->contains(QStringLiteral("нет места на диске"))) << said->toStdString();
    EXPECT_EQ(FileBytes(path), Lesson);
    EXPECT_TRUE(m.window->isWindowModified());
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".filler"), QStringLiteral("урок.crossword")}));
    // Closing still asks, and a save then fails again: the window stays.
    int asked = 0;
    auto* timer = new QTimer(m.window.get());
    QObject::connect(timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++asked;
            box->button(box->objectName() == "SaveChanges" ? QMessageBox::Save : QMessageBox::Ok)->click();
        }
    });
    timer->start(20);
    EXPECT_FALSE(m.window->close());
    EXPECT_EQ(asked, 2);
    delete timer;
    EXPECT_EQ(FileBytes(path), Lesson);
}

TEST_P(MakerOnAFullDisk, SaveAsOverAnotherFileKeepsThatFileAsItWas) {
    const QString other = OnDisk("другой.crossword");
    WriteFile(other, Lesson);
    MakerDriver m;
    m.TypeInto(m.form().title, QStringLiteral("Новый урок"));
    TypeALongClue(m);
    ASSERT_TRUE(LeaveFree());
    const auto said = m.AnswerNextMessage(QMessageBox::Ok);
    EXPECT_FALSE(m.window->SaveTo(other));
    EXPECT_TRUE(said->startsWith(QStringLiteral("|Не удалось записать"))) << said->toStdString();
    EXPECT_EQ(FileBytes(other), Lesson);
    EXPECT_EQ(m.window->FilePath(), QString());
    EXPECT_TRUE(m.window->isWindowModified());
}

// A web page is a third of a megabyte: none fits, and the page there stays.
TEST_P(MakerOnAFullDisk, AWebPageThatDoesNotFitLeavesTheOldOneAsItWas) {
    if (!CanWriteWebPages()) GTEST_SKIP() << NoWebPagesText;
    const QString crossword = OnDisk("урок.crossword"), page = OnDisk("урок.html");
    WriteFile(crossword, Lesson);
    WriteFile(page, "<!DOCTYPE html> the page sent last week");
    MakerDriver m;
    ASSERT_TRUE(m.window->OpenFile(crossword));
    ASSERT_TRUE(LeaveFree());
    const auto failure = m.window->WriteWebPage(page);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(QStringLiteral("нет места на диске"))) << failure->toStdString();
    EXPECT_EQ(FileBytes(page), "<!DOCTYPE html> the page sent last week");
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".filler"), QStringLiteral("урок.crossword"),
                           QStringLiteral("урок.html")}));
}

INSTANTIATE_TEST_SUITE_P(FreeSpace, MakerOnAFullDisk, ::testing::Values(0, 4096, 16384));

// A crossword that plays is a page of text at most: only a disk with no
// room at all cannot take it.
TEST(MakerOnAFullDisk, TheGameDoesNotStartFromAFileCutShort) {
    if (!testing::MountNamespaceProblem.empty()) GTEST_SKIP() << testing::MountNamespaceProblem;
    QTemporaryDir folder_;
    testing::SmallDisk disk(folder_.path().toStdString(), 64 * 1024);
    ASSERT_EQ(disk.Problem(), "");
    const testing::ScopedEnvironment temporary("TMPDIR", QFile::encodeName(folder_.path()));
    MakerDriver m;
    m.TypeInto(m.form().title, QStringLiteral("Урок"));
    m.TypeInto(m.form().keyword, QString(10, u'к'));
    for (int r = 1; r <= 10; ++r) {
        m.TypeInto(m.form().row(r).answer, QStringLiteral("кот"));
        m.TypeInto(m.form().row(r).clue, QString(50, u'ж'));
    }
    ASSERT_TRUE(m.window->Playable());
    ASSERT_TRUE(disk.LeaveFree(0));
    m.window->SetPlayProgram(QStringLiteral("/bin/false"));
    const auto said = m.AnswerNextMessage(QMessageBox::Ok);
    m.window->Play();
    EXPECT_FALSE(m.window->Playing());
    EXPECT_TRUE(said->contains(QStringLiteral("нет места на диске"))) << said->toStdString();
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        << "a temporary folder left behind";
}

}  // namespace
}  // namespace crossword
