/*
 * Feeds short word lists, in forms people may paste them, to ParseTopicList and checks the folded
 * word, clue, line number and problem of the entries. A line whose word cannot be used still comes
 * back with its reason, while a heading line, blank lines and repeats give no entry.
 */
#include <gtest/gtest.h>

#include "topic_list.h"
#include "utf8.h"

namespace crossword {
namespace {

std::string Utf8(std::u32string_view text) { return EncodeUtf8(text); }

TEST(TopicList, TakesTheClueAfterEverySeparatorAndASpreadsheetsSecondColumn) {
    const std::pair<const char*, const char*> lines[] = {
        {"кот — Домашний зверь.", "Домашний зверь."},
        {"кот – Домашний зверь.", "Домашний зверь."},
        {"кот - Домашний зверь.", "Домашний зверь."},
        {"кот: Домашний зверь.", "Домашний зверь."},
        {"кот; Домашний зверь.", "Домашний зверь."},
        {"кот\tДомашний зверь.", "Домашний зверь."},
        {"кот | Домашний зверь.", "Домашний зверь."},
        {"кот,\"Зверь, домашний\",5 класс", "Зверь, домашний"},
        {"\"кот\";\"Зверь \"\"Мурка\"\"\"", "Зверь \"Мурка\""},
        {"кот\tЗверь\tлишнее", "Зверь"},
        {"кот", ""},
        {"  кот  ", ""},
    };
    for (const auto& [line, clue] : lines) {
        const auto words = ParseTopicList(line);
        ASSERT_EQ(words.size(), 1u) << line;
        EXPECT_EQ(Utf8(words[0].word), "кот") << line;
        EXPECT_EQ(Utf8(words[0].clue), clue) << line;
        EXPECT_TRUE(words[0].Usable()) << line;
    }
}

TEST(TopicList, FoldsLettersAsTheFormDoesAndNamesWhatNoCellTakes) {
    const auto words = ParseTopicList(
        "\xEF\xBB\xBF# тема: лес\r\nЁлка — Дерево.\r\n\r\nДУБ\r\ncat\r\nпрямой угол\r\nелка — ещё раз\r\n");
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(Utf8(words[0].word), "елка");
    EXPECT_EQ(words[0].line, 2);
    EXPECT_EQ(Utf8(words[1].word), "дуб");
    EXPECT_EQ(words[1].line, 4);
    EXPECT_FALSE(words[2].Usable());
    EXPECT_NE(words[2].problem.find("латинская"), std::string::npos) << words[2].problem;
    EXPECT_NE(words[3].problem.find("пробел"), std::string::npos) << words[3].problem;
}

TEST(TopicList, AHostileListCostsBoundedWork) {
    std::string huge;
    for (int i = 0; i < 7000; ++i) huge += "слово" + std::to_string(i) + " — описание\n";
    EXPECT_EQ(ParseTopicList(huge).size(), MaxTopicWords);

    // The length is given because the data starts with a zero byte, where a plain C string would
    // end and leave nothing to parse.
    const auto binary = ParseTopicList(std::string("\x00\xFF\xFE\x89PNG\r\n\x1A\n", 10));
    for (const TopicWord& w : binary) EXPECT_FALSE(w.Usable());

    const auto oneLine = ParseTopicList(std::string(1 << 20, 'a'));
    ASSERT_EQ(oneLine.size(), 1u);
    EXPECT_LE(oneLine[0].word.size(), MaxTopicLineLetters);
}

}  // namespace
}  // namespace crossword
