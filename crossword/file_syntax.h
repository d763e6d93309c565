// The words and characters of a crossword file's lines.
#pragma once

#include <string_view>

namespace crossword {

inline constexpr std::u32string_view TitleKey = U"title:";
inline constexpr std::u32string_view CreditKey = U"credit:";

inline bool IsBlank(char32_t c) { return c == U' ' || (c >= U'\t' && c <= U'\r'); }
inline bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The text without the blank characters at its ends.
inline std::u32string_view Trim(std::u32string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace crossword
