// How the maker names a crossword in a sentence: by its title, without the
// word «Кроссворд» and the quotes a title often has around the name, so
// that «Кроссворд «Гидросфера»» reads «…в кроссворде «Гидросфера»?».
#pragma once

#include <string>
#include <string_view>

namespace crossword {

// The name the title gives; empty for an empty title.
std::u32string CrosswordName(std::u32string_view title);

}  // namespace crossword
