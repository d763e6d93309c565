/*
 * Checks which keywords are suggested for a teacher's topic list and in what order. Candidates
 * come from the list's words, the words of its clues and an optional dictionary; each is rated by
 * how many of its letters the other list words can cover. The ranking test recomputes complete
 * suggestions with the same row filling that the maker uses, so the two must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "keyword_suggestions.h"
#include "maker_keyword.h"
#include "utf8.h"
#include "word_matching.h"

namespace crossword {
namespace {

std::u32string U(std::string_view text) { return DecodeUtf8(text).value(); }

// Returns a pointer into `all`, good only while that vector lives unchanged, or null if the
// keyword was not suggested.
const KeywordSuggestion* Find(const std::vector<KeywordSuggestion>& all, std::string_view keyword) {
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& s) { return s.keyword == U(keyword); });
    return it == all.end() ? nullptr : &*it;
}

const std::vector<TopicWord> List =
    ParseTopicList("кора — у дерева\nрак — в реке\nокно — в доме\nнора — у лисы\nарка — ворота\n");

TEST(KeywordSuggestions, ComeFromTheListItsCluesAndTheDictionaryEachOnceAndFolded) {
    // «кора» is in the list too and keeps the list as its source. «ко» has too few letters, and
    // the last word has eleven for ten rows. Capitals and «ё» are folded, so «Ёлка» is found as
    // «елка».
    const WordTable dictionary({U"НОРКА", U"кора", U"Ёлка", U"ко", U"норка-2", U"абвгдежзийк"});
    const auto all = SuggestKeywords(List, &dictionary, 100);
    ASSERT_NE(Find(all, "кора"), nullptr);
    EXPECT_EQ(Find(all, "кора")->from, KeywordSuggestion::From::List);
    EXPECT_TRUE(Find(all, "кора")->Complete());
    ASSERT_NE(Find(all, "норка"), nullptr);
    EXPECT_EQ(Find(all, "норка")->from, KeywordSuggestion::From::Dictionary);
    // No list word holds «е»: the clue's word covers two of its letters.
    ASSERT_NE(Find(all, "реке"), nullptr);
    EXPECT_EQ(Find(all, "реке")->from, KeywordSuggestion::From::Clues);
    EXPECT_EQ(Find(all, "реке")->covered, 2);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& s) { return s.keyword == U"кора"; }), 1);
    // Too short, too long for the rows, or with a character no cell takes: no keyword.
    for (const char* none : {"ко", "рак", "норка-2", "абвгдежзийк", "у"}) EXPECT_EQ(Find(all, none), nullptr) << none;
    // «ёлка»: «е» and «л» are in no word of the list, but «к» and «а» are.
    ASSERT_NE(Find(all, "елка"), nullptr);
    EXPECT_EQ(Find(all, "елка")->covered, 2);
}

TEST(KeywordSuggestions, NeverLetAKeywordStandForItsOwnLetters) {
    // «слон» could fill its rows only with itself as one of them.
    const auto list = ParseTopicList("слон\nлось\nосёл\nносок\n");
    const auto all = SuggestKeywords(list, nullptr, 100);
    ASSERT_NE(Find(all, "слон"), nullptr);
    // Without «слон» itself three words are left, and each can fill one row, so at most three of
    // the four letters are covered.
    EXPECT_EQ(Find(all, "слон")->covered, 3);
    EXPECT_FALSE(Find(all, "слон")->Complete());
}

TEST(KeywordSuggestions, AreRankedByEveryLetterCoveredThenTheBoardsWidthThenWhereTheyCameFrom) {
    const WordTable dictionary({U"норка", U"арка", U"окорок", U"крона", U"нарок", U"ракон"});
    const auto all = SuggestKeywords(List, &dictionary, 100);
    ASSERT_FALSE(all.empty());
    std::vector<std::u32string> words;
    for (const TopicWord& w : List) words.push_back(w.word);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const KeywordSuggestion& s = all[i];
        if (s.Complete()) {
            // The width is the board the fill makes of the other words.
            std::array<RowToFill, RowCount> rows{};
            // Each letter of the keyword becomes the demand of one row, and the rows after its end
            // ask for nothing. An empty `blocked` means that each letter found its word.
            for (std::size_t r = 0; r < s.keyword.size(); ++r) rows[r].letter = s.keyword[r];
            std::vector<std::u32string> others;
            for (const auto& w : words)
                if (w != s.keyword) others.push_back(w);
            EXPECT_TRUE(FillRows(rows, others).blocked.empty()) << EncodeUtf8(s.keyword);
            EXPECT_GT(s.width, 0);
        }
        if (i == 0) continue;
        const KeywordSuggestion& before = all[i - 1];
        ASSERT_FALSE(s.Complete() && !before.Complete()) << "complete ones first";
        if (s.Complete() && before.Complete()) {
            EXPECT_LE(before.width, s.width) << EncodeUtf8(s.keyword);
            // Equal widths are ordered by source, which compares the enumerators of From, so their
            // declared order is part of the ranking.
            if (before.width == s.width) EXPECT_LE(before.from, s.from) << EncodeUtf8(s.keyword);
        }
        if (!s.Complete() && !before.Complete()) EXPECT_GE(before.covered, s.covered);
    }
}

TEST(KeywordSuggestions, AreAtMostTheCountAskedAndNoneWithoutAUsableWord) {
    EXPECT_EQ(SuggestKeywords(List, nullptr, 2).size(), 2u);
    // Latin letters and digits fit no cell, so such a list gives no candidate. A null dictionary
    // is allowed.
    EXPECT_TRUE(SuggestKeywords(ParseTopicList("co2\n123\n"), nullptr, 10).empty());
    EXPECT_TRUE(SuggestKeywords({}, nullptr, 10).empty());
}

}  // namespace
}  // namespace crossword
