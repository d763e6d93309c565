#include "text_wrap.h"

#include <gtest/gtest.h>

#include <vector>

#include "play.h"

namespace crossword {
namespace {

using testing::Utf8;

struct WrapCase {
    const char32_t* text;
    double width;  // in letters: every character is 1 wide
    std::vector<std::string> lines;
};

TEST(WrapText, BreaksAtSpacesAndInsideWordsLongerThanALine) {
    const MeasureWidth letters = [](std::u32string_view text) { return static_cast<double>(text.size()); };
    const WrapCase cases[] = {
        {U"", 10, {}},
        {U"   ", 10, {}},
        {U"Часть прямой.", 20, {"Часть прямой."}},
        {U"Часть прямой.", 13, {"Часть прямой."}},
        {U"Часть прямой.", 12, {"Часть", "прямой."}},
        // The spaces at a break belong to no line; those inside a line stay.
        {U"  а  бб   ввв  ", 5, {"а  бб", "ввв"}},
        {U"а бб ввв гггг", 8, {"а бб ввв", "гггг"}},
        {U"перпендикуляр к прямой", 5, {"перпе", "ндику", "ляр к", "прямо", "й"}},
        // Narrower than a letter: one letter a line, never none.
        {U"аб в", 0.5, {"а", "б", "в"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8(c.text) + " in " + std::to_string(c.width));
        std::vector<std::string> lines;
        for (const auto& line : WrapText(c.text, c.width, letters)) lines.push_back(Utf8(line));
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
}  // namespace crossword
