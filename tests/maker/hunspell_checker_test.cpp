// The Hunspell dictionary behind the maker's spelling, on a dictionary of a
// few words written by the tests in each encoding Debian's ru_RU has had,
// and the dictionary's base forms for the keyword's suggestions.
#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "dictionary_words.h"
#include "hunspell_checker.h"
#include "maker_driver.h"
#include "utf8.h"

namespace crossword {
namespace {

using testing::FileBytes;
using testing::ScopedEnvironment;
using testing::WriteFile;

const QString Fixture = QStringLiteral(SPELLING_DICTIONARY_DIR);

// The fixture dictionary written into `dir` in the encoding its SET names.
DictionaryFiles WriteDictionary(const QTemporaryDir& dir, const char* encoding) {
    const DictionaryFiles files{dir.filePath(QStringLiteral("ru_RU.aff")).toStdString(),
                                dir.filePath(QStringLiteral("ru_RU.dic")).toStdString()};
    QString aff = QString::fromStdString(FileBytes(Fixture + QStringLiteral("/ru_RU.aff")));
    aff.replace(QStringLiteral("SET UTF-8"), QStringLiteral("SET ") + QLatin1StringView(encoding));
    const QString dic = QString::fromStdString(FileBytes(Fixture + QStringLiteral("/ru_RU.dic")));
    // Hunspell's name for windows-1251.
    QStringEncoder encoder(std::string_view(encoding) == "microsoft-cp1251" ? "windows-1251" : encoding);
    WriteFile(QString::fromStdString(files.aff), QByteArray(encoder.encode(aff)).toStdString());
    WriteFile(QString::fromStdString(files.dic), QByteArray(encoder.encode(dic)).toStdString());
    return files;
}

class DictionaryInEncoding : public ::testing::TestWithParam<const char*> {};

TEST_P(DictionaryInEncoding, KnowsItsWordsInEveryFormAndCapitalsAndEForYo) {
    QTemporaryDir dir;
    std::string why;
    const auto checker = HunspellChecker::Load(WriteDictionary(dir, GetParam()), why);
    ASSERT_TRUE(checker) << why;
    const struct {
        const char* word;
        bool known;
    } cases[] = {
        {"кошка", true},  {"кошку", true},   {"кошкой", true},  // a suffix of the affix file
        {"Кошка", true},  {"КОШКА", true},    // a lowercase word at a sentence's start, in capitals
        {"Москва", true}, {"москва", false},  // a name only capitalised
        {"чёрный", true}, {"черный", true},  {"Черный", true},  // «е» for the dictionary's «ё»
        {"ёлку", true},   {"елку", true},    {"карова", false},
        {"кошк", false},  {"чорный", false}, {"ежик", false},  // no «ё» makes an unknown word known
        {"", false},      {"\xD0", false},                     // nothing, and no UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(checker->Knows(c.word), c.known) << c.word << " in " << GetParam();
}

TEST_P(DictionaryInEncoding, SuggestsItsWordsInUtf8) {
    QTemporaryDir dir;
    std::string why;
    const auto checker = HunspellChecker::Load(WriteDictionary(dir, GetParam()), why);
    ASSERT_TRUE(checker) << why;
    const auto near = [&](const char* word) { return checker->Suggestions(word); };
    EXPECT_EQ(near("карова"), std::vector<std::string>{"корова"});
    EXPECT_EQ(near("живтное"), std::vector<std::string>{"животное"});
    const auto yo = near("чорный");
    EXPECT_NE(std::find(yo.begin(), yo.end(), "чёрный"), yo.end());
    EXPECT_TRUE(near("щщщщщщщщ").empty());
    // A character the dictionary's encoding cannot write is no word of it.
    if (std::string_view(GetParam()) != "UTF-8") {
        EXPECT_TRUE(near("кошка😀").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Encodings, DictionaryInEncoding,
                         ::testing::Values("UTF-8", "KOI8-R", "microsoft-cp1251"), [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(HunspellChecker, TheAffixFilesEncodingIsItsSetLine) {
    const struct {
        const char* aff;
        const char* encoding;
    } cases[] = {
        {"SET UTF-8\nTRY абв\n", "UTF-8"},
        {"\xEF\xBB\xBFSET KOI8-R\r\n", "KOI8-R"},  // a byte-order mark, Windows line ends
        {"# SET UTF-8 is not it\n  SET\tmicrosoft-cp1251  \n", "microsoft-cp1251"},
        {"SETTLE x\nTRY абв\n", "ISO8859-1"},  // none: Hunspell's default
        {"", "ISO8859-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(AffixEncoding(c.aff), c.encoding) << c.aff;
}

TEST(HunspellChecker, AFileThatIsNoRussianDictionaryIsRefusedWithWhy) {
    QTemporaryDir dir;
    const std::string aff = dir.filePath(QStringLiteral("ru_RU.aff")).toStdString();
    const std::string dic = dir.filePath(QStringLiteral("ru_RU.dic")).toStdString();
    std::string why;
    EXPECT_FALSE(HunspellChecker::Load({aff, dic}, why));
    EXPECT_NE(why.find("нет такого файла"), std::string::npos) << why;

    WriteFile(QString::fromStdString(aff), "SET ISO8859-1\n");
    WriteFile(QString::fromStdString(dic), "1\ncat\n");
    why.clear();
    EXPECT_FALSE(HunspellChecker::Load({aff, dic}, why));
    EXPECT_NE(why.find("ISO8859-1, в которой нет русских букв"), std::string::npos) << why;

    // A FIFO is never waited on.
    ASSERT_EQ(::unlink(dic.c_str()), 0);
    ASSERT_EQ(::mkfifo(dic.c_str(), 0600), 0);
    WriteFile(QString::fromStdString(aff), "SET UTF-8\n");
    why.clear();
    EXPECT_FALSE(HunspellChecker::Load({aff, dic}, why));
    EXPECT_NE(why.find("канал"), std::string::npos) << why;
    EXPECT_TRUE(DictionaryBaseForms({aff, dic}, why).empty());
}

TEST(HunspellChecker, TheDictionaryIsLookedForInTheTestsFolderAloneWhenOneIsGiven) {
    {
        ScopedEnvironment own("CROSSWORD_DICTIONARY_DIR", Fixture.toUtf8());
        EXPECT_EQ(DictionaryFolders(), std::vector<std::string>{Fixture.toStdString()});
        const auto found = FindRussianDictionary();
        ASSERT_TRUE(found);
        EXPECT_EQ(found->dic, (Fixture + QStringLiteral("/ru_RU.dic")).toStdString());
    }
    {
        QTemporaryDir empty;
        ScopedEnvironment own("CROSSWORD_DICTIONARY_DIR", empty.path().toUtf8());
        EXPECT_FALSE(FindRussianDictionary());
        EXPECT_TRUE(DictionaryBaseForms().empty());
    }
    // The system's: Hunspell's own path first, then the data folders, then myspell's.
    ScopedEnvironment none("CROSSWORD_DICTIONARY_DIR", "");
    ScopedEnvironment path("DICPATH", "/opt/a:/opt/b");
    ScopedEnvironment data("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    EXPECT_EQ(DictionaryFolders(), (std::vector<std::string>{"/opt/a", "/opt/b", "/usr/local/share/hunspell",
                                                             "/usr/share/hunspell", "/usr/share/myspell",
                                                             "/usr/share/myspell/dicts"}));
}

class BaseFormsInEncoding : public ::testing::TestWithParam<const char*> {};

TEST_P(BaseFormsInEncoding, AreTheStemsAnAnswerCanBeFoldedEachOnceInTheListsOrder) {
    QTemporaryDir dir;
    std::string why;
    const auto words = DictionaryBaseForms(WriteDictionary(dir, GetParam()), why);
    EXPECT_TRUE(why.empty()) << why;
    // Not «у» and «и» (short), «ДНК» (an abbreviation), «северо-запад» and
    // «Wi-Fi» (not only Russian letters), «высокопревосходительство» (24
    // letters); «елка» and the second «кошка» are already there.
    const std::vector<std::u32string> expected{U"кошка",       U"корова",  U"елка",     U"москва",
                                               U"сторона",     U"черный",  U"домашнее", U"животное",
                                               U"треугольник", U"теорема", U"угол",     U"кот"};
    EXPECT_EQ(words, expected) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Encodings, BaseFormsInEncoding, ::testing::Values("UTF-8", "KOI8-R"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace crossword
