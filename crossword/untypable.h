// What a character that no cell accepts is, said so that a teacher can find
// it in the file: Latin look-alikes of Russian letters, a no-break space and
// invisible characters cannot be told apart from the right ones by eye.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace crossword {

// "латинская «o», похожая на русскую «о»", "неразрывный пробел: …",
// "управляющий знак U+001B", …
std::string DescribeUntypable(char32_t c);

// How many untypable characters of one answer a message names one by one.
inline constexpr std::size_t MaxNamedUntypable = 10;

// "2-й знак — …; 5-й знак — …" for each character of the letters that no
// cell accepts, up to MaxNamedUntypable of them and then how many more;
// empty when every letter can be typed.
std::string LocateUntypable(std::u32string_view letters);

}  // namespace crossword
