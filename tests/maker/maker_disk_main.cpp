// The maker's saves on a disk that fills up: in a mount namespace of the
// test's own, where it mounts small disks; otherwise as the other maker tests.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qt_translation.h"
#include "small_disk.h"

namespace crossword::testing {
std::string MountNamespaceProblem;
}

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // Before any thread starts, as a user namespace needs.
    crossword::testing::MountNamespaceProblem = crossword::testing::EnterOwnMountNamespace();
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.filePath(QStringLiteral("state"))));
    QApplication application(argc, argv);
    const auto translation = crossword::InstallQtTranslation();
    return RUN_ALL_TESTS();
}
