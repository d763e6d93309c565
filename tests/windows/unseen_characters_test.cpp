// Which characters of a file's title, credit line and clues the window's
// fonts cannot draw, asked of the Liberation fonts themselves.
#include <QFontInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_fit.h"
#include "unseen_characters.h"
#include "utf8.h"

namespace crossword {
namespace {

// A file with the text in its title (line 1), its credit line (line 2) and
// the clue of row 1 (line 3).
PuzzleFile WithText(std::u32string_view text) {
    const std::string t = EncodeUtf8(text);
    const auto parse =
        ParsePuzzleFile("title: Урок " + t + "\ncredit: Учитель " + t + "\n1. [к]от | Зверь " + t + "\n");
    EXPECT_TRUE(parse.Errors.empty()) << FormatFileErrors("f", parse.Errors);
    return parse.File;
}

TEST(UnseenCharacters, AreAskedOfTheLiberationFontsTheWindowIsDrawnIn) {
    EXPECT_EQ(QFontInfo(TitleFont()).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(CreditFont()).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(ClueLineFont()).family(), "Liberation Sans");
}

struct Character {
    const char* name;
    char32_t code;
    bool warns;
};

void PrintTo(const Character& c, std::ostream* out) { *out << c.name; }

class CharacterInEveryText : public ::testing::TestWithParam<Character> {};

TEST_P(CharacterInEveryText, WarnsOnItsLineExactlyWhenTheFontsLackIt) {
    const Character& c = GetParam();
    const std::string message = UnseenCharacterMessage(c.code);
    const std::vector<FileError> expected =
        c.warns ? std::vector<FileError>{{1, FileErrorKind::UnseenCharacter, message}, {2, FileErrorKind::UnseenCharacter, message}, {3, FileErrorKind::UnseenCharacter, message}} : std::vector<FileError>{};
    EXPECT_EQ(UnseenCharacters(WithText(std::u32string(1, c.code))), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CharacterInEveryText,
    ::testing::Values(Character{"emoji", 0x1F600, true}, Character{"arabic_alef", 0x0627, true},
                      Character{"check_mark", 0x2713, true},
                      // A character of a Word symbol font, pasted: a box.
                      Character{"private_use", 0xE000, true}, Character{"cyrillic_zhe", U'ж', false},
                      Character{"cyrillic_capital_yo", U'Ё', false}, Character{"greek_alpha", U'α', false},
                      Character{"arrow", U'→', false}, Character{"middle_dot", U'·', false},
                      Character{"em_dash", U'—', false}, Character{"guillemet", U'«', false},
                      Character{"numero", U'№', false},
                      // Nothing to draw: spaces, and the selector that follows an emoji,
                      // which the program counts as invisible (the fonts lack U+3000 and
                      // U+FE0F as well).
                      Character{"no_break_space", 0x00A0, false},
                      Character{"ideographic_space", 0x3000, false},
                      Character{"variation_selector", 0xFE0F, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnseenCharacters, AreNamedOncePerTextInTheOrderTheyFirstCome) {
    const auto warnings = UnseenCharacterWarnings(ClueLineFont(), U"😀 и ا, 😀 и ещё ا😀");
    EXPECT_EQ(warnings, (std::vector<std::string>{"символ U+1F600 не виден в шрифтах программы",
                                                  "символ U+0627 не виден в шрифтах программы"}));
}

TEST(UnseenCharacters, AreNamedByAtLeastFourUppercaseHexDigits) {
    EXPECT_EQ(UnseenCharacterMessage(0x1F600), "символ U+1F600 не виден в шрифтах программы");
    EXPECT_EQ(UnseenCharacterMessage(0xE0AB), "символ U+E0AB не виден в шрифтах программы");
    EXPECT_EQ(UnseenCharacterMessage(0x00AD), "символ U+00AD не виден в шрифтах программы");
}

TEST(UnseenCharacters, TheBuiltInCrosswordHasNone) {
    EXPECT_TRUE(UnseenCharacters(ParsePuzzleFile(WritePuzzleFile(BuiltInPuzzle)).File).empty());
}

}  // namespace
}  // namespace crossword
