#include <gtest/gtest.h>

#include "utf8.h"
#include "word_matching.h"

namespace crossword {
namespace {

std::u32string U(std::string_view text) { return DecodeUtf8(text).value(); }

struct FillCase {
    const char* name;
    const char* keyword;             // one letter a row, from row 1
    std::vector<const char*> kept;   // the teacher's rows, "" for one to fill; marks on the keyword letter
    std::vector<const char*> words;  // the list, in its order
    int maxColumns;
    const char* filled;  // each row's word, «_» for none, «=» for a row kept
    std::vector<int> blocked;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class WordFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(WordFill, FillsAsManyRowsAsCanBeAndNamesTheRest) {
    const FillCase& c = GetParam();
    const std::u32string keyword = U(c.keyword);
    std::array<RowToFill, RowCount> rows{};
    for (std::size_t r = 0; r < keyword.size(); ++r) {
        rows[r].letter = keyword[r];
        if (r < c.kept.size() && *c.kept[r]) {
            rows[r].filled = true;
            rows[r].answer = U(c.kept[r]);
            rows[r].keyLetter = static_cast<int>(rows[r].answer.find(keyword[r]) + 1);
        }
    }
    std::vector<std::u32string> words;
    for (const char* w : c.words) words.push_back(U(w));
    const auto fill = FillRows(rows, words, c.maxColumns);
    std::string filled;
    for (std::size_t r = 0; r < keyword.size(); ++r) {
        filled += r ? " " : "";
        filled += rows[r].filled ? "=" : fill.word[r] ? EncodeUtf8(words[*fill.word[r]]) : "_";
    }
    EXPECT_EQ(filled, c.filled);
    EXPECT_EQ(fill.blocked, c.blocked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordFill,
    ::testing::Values(
        FillCase{"every_letter_covered", "кот", {}, {"сом", "кит", "тир"}, 25, "кит сом тир", {}},
        // Row 1's first choice is the only word row 2 can take: it moves to its second.
        FillCase{"a_word_moved_from_its_first_choice", "ао", {}, {"оса", "мак"}, 25, "мак оса", {}},
        FillCase{"a_letter_no_word_gives", "кфт", {}, {"кит", "тир"}, 25, "кит _ тир", {2}},
        FillCase{"each_word_once", "кк", {}, {"кот"}, 25, "кот _", {2}},
        FillCase{"the_teachers_rows_kept_and_their_words_not_used_again",
                 "кк",
                 {"кот", ""},
                 {"кот", "кит"},
                 25,
                 "= кит",
                 {}},
        // «барабан» comes first but makes the board 7 columns wide; «клубок» 6.
        FillCase{"the_narrower_board", "б", {}, {"барабан", "клубок"}, 25, "клубок", {}},
        FillCase{"the_earlier_word_of_two_as_narrow", "к", {}, {"кот", "кит"}, 25, "кот", {}},
        FillCase{"the_widest_board_allowed", "а", {}, {"аааааааааааааааааааааааааааааа", "па"}, 25, "па", {}},
        FillCase{"nothing_within_the_widest", "а", {}, {"баобабовая"}, 5, "_", {1}},
        FillCase{"rows_needing_no_letter_left_alone", "", {}, {"кот"}, 25, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crossword
