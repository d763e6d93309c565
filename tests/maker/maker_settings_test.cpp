// The maker's settings file read as input from a stranger, and where its
// save dialogs start.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "file_name.h"
#include "maker_driver.h"
#include "settings_file.h"

namespace crossword {
namespace {

using testing::MakerDriver;

// Puts the settings file's text in place for one test, and takes it away after.
class SettingsFile {
public:
    // The folder is made first, since opening for writing creates a file but not the folders above
    // it. The local QFile closes as the constructor ends, so the text is on disk before a window
    // made next looks for it.
    explicit SettingsFile(const QByteArray& text) {
        QDir().mkpath(QFileInfo(MakerSettingsPath()).absolutePath());
        QFile file(MakerSettingsPath());
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    ~SettingsFile() { QFile::remove(MakerSettingsPath()); }
};

TEST(MakerSettingsFile, AWindowLargerThanTheScreenIsKeptWithinIt) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char* saved : {"window=0,0,100000,100000\n", "window=-5000,90000,800,600\n",
                              "window=900,700,800,600\nmaximized=0\n"}) {
        // Declared before the driver, so the text is there when the window starts and is removed
        // only once the window is gone. Each round therefore begins from its own line and not from
        // anything the round before left.
        SettingsFile file(saved);
        MakerDriver m;
        // The platform may add its frame around the place given.
        const QRect place = m.window->geometry();
        EXPECT_LE(place.width(), available.width()) << saved;
        EXPECT_LE(place.height(), available.height()) << saved;
        // Only the corner has to lie on the screen: a frame the platform adds can push the right
        // and bottom edges a little past it.
        EXPECT_TRUE(available.contains(place.topLeft())) << saved;
    }
    // A place already within bounds must come back unchanged, neither moved nor shrunk. The sizes
    // need a screen of at least 610 by 520 for this to hold.
    const QRect inside(available.topLeft() + QPoint(10, 20), QSize(600, 500));
    EXPECT_EQ(PlaceWithin(inside, available), inside);
}

TEST(MakerSettingsFile, AFifoOrADeviceGivesTheDefaultsWithoutWaiting) {
    QFile::remove(MakerSettingsPath());
    QDir().mkpath(QFileInfo(MakerSettingsPath()).absolutePath());
    // mkfifo fails if the path is taken and does not make folders, hence the two steps before it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(MakerSettingsPath()).constData(), 0600), 0);
    {
        // A writer-less FIFO would hold an open that waits.
        MakerDriver m;
        // Reaching this line is itself part of the result, since a start that waited on the FIFO
        // would never get here.
        EXPECT_TRUE(m.active);
        EXPECT_EQ(LoadMakerSettings(), MakerSettings{});
    }
    QFile::remove(MakerSettingsPath());
    // /dev/zero has no end, so a reader that went on to the end of the file would never return.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), MakerSettingsPath()));
    EXPECT_EQ(LoadMakerSettings(), MakerSettings{});
    QFile::remove(MakerSettingsPath());
}

TEST(MakerSettingsFile, TheRecentMenuNamesOnlyFilesThatExist) {
    QTemporaryDir dir;
    QByteArray text;
    for (int i = 0; i < 1000; ++i)
        text += "recent=" + QFile::encodeName(dir.filePath(QString::number(i))) + '\n';
    // Opening for writing creates the empty file, and the temporary closes it at once. File 9
    // exists too but stands on the tenth line, so it shows that the limit counts lines read and
    // not files found.
    for (int i : {3, 7, 9}) QFile(dir.filePath(QString::number(i))).open(QIODevice::WriteOnly);
    SettingsFile file(text);
    MakerDriver m;
    auto* menu = m.window->findChild<QMenu*>(QStringLiteral("RecentFiles"));
    ASSERT_TRUE(menu);
    emit menu->aboutToShow();
    QStringList names;
    for (QAction* a : menu->actions()) names << a->text();
    // The first eight lines are read; of those, only 3 and 7 exist.
    EXPECT_EQ(names, (QStringList{QStringLiteral("&1 3"), QStringLiteral("&2 7")}));
}

TEST(MakerSettingsFile, SavedWhenTheWindowClosesAndReadAtTheNextStart) {
    // With no earlier file left, the place read back below can only come from this window's
    // closing.
    QFile::remove(MakerSettingsPath());
    {
        MakerDriver m;
        m.window->setGeometry(QRect(30, 40, 900, 650));
        m.window->close();
    }
    const auto settings = LoadMakerSettings();
    ASSERT_TRUE(settings.window);
    EXPECT_EQ(QRect(settings.window->x, settings.window->y, settings.window->width, settings.window->height),
              QRect(30, 40, 900, 650));
    MakerDriver again;
    EXPECT_EQ(again.window->geometry(), QRect(30, 40, 900, 650));
    QFile::remove(MakerSettingsPath());
}

TEST(MakerSaveDialogs, WithoutADocumentsFolderSuggestTheHomeFolder) {
    QTemporaryDir home;
    // Both variables are set before the driver is made. The configuration folder moves as well,
    // because on Unix QStandardPaths looks there for the user's own choice of a documents folder.
    const testing::ScopedEnvironment homeVariable("HOME", QFile::encodeName(home.path()));
    const testing::ScopedEnvironment config("XDG_CONFIG_HOME",
                                            QFile::encodeName(home.filePath(QStringLiteral("config"))));
    ASSERT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Documents"))));
    MakerDriver m;
    m.TypeInto(m.form().title, QStringLiteral("Дроби"));
    EXPECT_EQ(m.SuggestedBySaveDialog([&] { m.window->SaveAs(); }, false),
              home.filePath(QStringLiteral("Дроби.crossword")));
}

}  // namespace
}  // namespace crossword
