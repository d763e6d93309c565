// The names the maker gives new files, from the crossword's title.
#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "file_name.h"
#include "qt_printers.h"

namespace crossword {
namespace {

// The cases show the order of the work: forbidden and control characters turn into spaces, runs of
// spaces shrink to one, and the ends are trimmed. In «Дроби: 1/2 и 3/4?» the colon and its space
// leave one space, and the final mark leaves none. A title with nothing left gets the default
// name. The limit is 80 characters: 100 letters «ж» are cut to 80.
TEST(MakerFileName, TheTitleMadeSafeForAnySystem) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Кроссворд «Физика»"), QStringLiteral("Кроссворд «Физика»")},
        {QStringLiteral("Дроби: 1/2 и 3/4?"), QStringLiteral("Дроби 1 2 и 3 4")},
        {QStringLiteral("a\\b*c\"d<e>f|g"), QStringLiteral("a b c d e f g")},
        {QStringLiteral("  ..-скрытый  "), QStringLiteral("скрытый")},
        {QStringLiteral("конец. . "), QStringLiteral("конец")},
        {QStringLiteral("табу\tляция\nи\x7f"), QStringLiteral("табу ляция и")},
        {QStringLiteral("///"), QStringLiteral("Кроссворд")},
        {QString(), QStringLiteral("Кроссворд")},
        {QString(100, u'ж'), QString(80, u'ж')},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(FileNameFromTitle(title), name) << title.toStdString();
}

TEST(MakerFileName, ANewCrosswordGoesToTheDocumentsFolder) {
    const QString documents = QDir::home().filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(QDir().mkpath(documents));
    // Confirms where the platform places documents before the path below relies on it.
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents);
    EXPECT_EQ(DefaultPathFor(QStringLiteral("Урок: дроби"), QStringLiteral(".crossword")),
              QDir(documents).filePath(QStringLiteral("Урок дроби.crossword")));
}

}  // namespace
}  // namespace crossword
