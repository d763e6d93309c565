// Text from a file as a message may show it: every character that cannot be
// seen or that would act on a terminal (control characters, escape
// sequences, zero-width and other format characters, direction controls) by
// its code, and long text cut to an excerpt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace crossword {

// A character that shows no mark of its own or acts on the text around it:
// control characters (tab included), format characters, invisible fillers,
// variation selectors, and private-use and non-characters, which no font shows.
bool IsInvisible(char32_t c);

// "U+001B": how a message names a character by its code.
std::string CodeOf(char32_t c);

// The text in UTF-8, each invisible character as "<U+001B>".
std::string VisibleText(std::u32string_view text);

// How many characters of a text a message quotes.
inline constexpr std::size_t ExcerptLength = 40;

// The text as VisibleText shows it; a longer text than ExcerptLength is cut
// to its first characters and «…».
std::string Excerpt(std::u32string_view text);

// The excerpt in «».
inline std::string Quoted(std::u32string_view text) { return "«" + Excerpt(text) + "»"; }

// Bytes of unknown encoding, such as a file's name: well-formed UTF-8 as
// VisibleText shows it, each byte that is not as "<0xFF>".
std::string VisibleName(std::string_view bytes);

}  // namespace crossword
