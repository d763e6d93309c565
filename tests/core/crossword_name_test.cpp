/*
 * Checks that a crossword's short name drops the leading word «кроссворд», in any case, and the
 * quotes around the rest, while a title of another shape stays whole.
 */
#include <gtest/gtest.h>

#include "crossword_name.h"
#include "utf8.h"

namespace crossword {
namespace {

TEST(CrosswordName, IsTheTitleWithoutTheWordCrosswordAndTheQuotesAroundTheName) {
    const std::pair<const char*, const char*> cases[] = {
        {"Кроссворд «Гидросфера»", "Гидросфера"},
        {"  кроссворд  «Гидросфера» ", "Гидросфера"},
        {"КРОССВОРД \"Клетка\"", "Клетка"},
        {"«Материки»", "Материки"},
        {"Кроссворд по физике", "Кроссворд по физике"},
        {"Кроссворд", "Кроссворд"},
        {"Кроссвордист «Вася»", "Кроссвордист «Вася»"},
        {"Урок «Клетка» и ткани", "Урок «Клетка» и ткани"},
        {"", ""},
    };
    // The decoded title is dereferenced unchecked, so each title in the table has to be valid
    // UTF-8.
    for (const auto& [title, name] : cases)
        EXPECT_EQ(EncodeUtf8(CrosswordName(*DecodeUtf8(title))), name) << title;
}

}  // namespace
}  // namespace crossword
