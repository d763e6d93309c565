// Strict UTF-8 decoding into the core's UTF-32 text, and encoding back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace crossword {

// Nothing when the bytes are not well-formed UTF-8 (overlong forms,
// surrogates and code points above U+10FFFF included).
std::optional<std::u32string> DecodeUtf8(std::string_view bytes);

// The character the bytes begin with and how many bytes it takes; nothing
// when they do not begin with a well-formed one (or are empty).
struct Utf8Character {
    char32_t Code = 0;
    std::size_t Length = 0;
};
std::optional<Utf8Character> DecodeFirstUtf8(std::string_view bytes);

std::string EncodeUtf8(std::u32string_view text);

// Bytes that are no UTF-8 (a binary file pasted) become U+FFFD each.
std::u32string DecodeUtf8Lossy(std::string_view bytes);

}  // namespace crossword
