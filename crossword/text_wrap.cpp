/*
 * Greedy line breaking: each pass of the outer loop in WrapText fills one line from start, then
 * moves start to the next word. The helpers return the text's size where nothing is found, which
 * ends both loops; empty or all-space text gives no lines.
 */
#include "text_wrap.h"

#include <algorithm>

namespace crossword {

namespace {

std::size_t SkipSpaces(std::u32string_view text, std::size_t from) {
    return std::min(text.find_first_not_of(U' ', from), text.size());
}

std::size_t WordEnd(std::u32string_view text, std::size_t from) {
    return std::min(text.find(U' ', from), text.size());
}

}  // namespace

std::vector<std::u32string> WrapText(std::u32string_view text, double width, const MeasureWidth& measure) {
    std::vector<std::u32string> lines;
    std::size_t start = SkipSpaces(text, 0);
    while (start < text.size()) {
        // The most whole words from start that fit.
        std::size_t end = start, next = start;
        for (std::size_t word = start; word < text.size(); word = next) {
            const std::size_t wordEnd = WordEnd(text, word);
            if (measure(text.substr(start, wordEnd - start)) > width) break;
            end = wordEnd;
            next = SkipSpaces(text, wordEnd);
        }
        // Not even the first word fits, so it is cut between letters. Taking one letter unmeasured
        // keeps the loop moving when the width is less than a letter.
        if (end == start) {
            const std::size_t wordEnd = WordEnd(text, start);
            end = start + 1;
            while (end < wordEnd && measure(text.substr(start, end + 1 - start)) <= width) ++end;
            next = SkipSpaces(text, end);
        }
        lines.emplace_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

}  // namespace crossword
