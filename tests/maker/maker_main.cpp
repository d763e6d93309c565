// Runs the maker's tests inside a QApplication on the offscreen platform,
// with settings, a documents folder and a dictionary of their own, and Qt's texts in
// Russian as the program has them.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qt_translation.h"

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // listing needs no display
    // Never the user's own: the window's size and place, the recent files,
    // the documents folder new crosswords are saved in.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    // The dictionary of a few words the spelling tests know, whatever the system has.
    qputenv("CROSSWORD_DICTIONARY_DIR", SPELLING_DICTIONARY_DIR);
    QApplication application(argc, argv);
    const auto translation = crossword::InstallQtTranslation();
    return RUN_ALL_TESTS();
}
