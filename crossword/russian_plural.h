// Russian words after a number.
#pragma once

#include <cstddef>
#include <string>

namespace crossword {

// The number and the word's form for it: one (1, 21), few (2–4, 22–24) or
// many (5–20, 25–30 …), e.g. RussianPlural(3, "буква", "буквы", "букв").
inline std::string RussianPlural(std::size_t n, const char* one, const char* few, const char* many) {
    const std::size_t tens = n % 100, units = n % 10;
    const char* word = tens >= 11 && tens <= 14   ? many
                       : units == 1               ? one
                       : units >= 2 && units <= 4 ? few
                                                  : many;
    return std::to_string(n) + " " + word;
}

}  // namespace crossword
