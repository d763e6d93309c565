// What is wrong with a line of a crossword file that is neither a comment,
// a «title:» or «credit:» line nor a row line: the near misses of those
// («Title:», «1 .», «1)», a row without its number) said as such.
#pragma once

#include <string>
#include <string_view>

namespace crossword {

struct LineHint {
    std::string Message;
    bool RowLine = false;  // a row line gone wrong, with its number, its full stop or its «|»
};

// The message for the line, trimmed and not empty.
LineHint UnrecognisedLine(std::u32string_view text);

}  // namespace crossword
