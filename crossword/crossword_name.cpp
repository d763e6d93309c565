/*
 * Takes the name out of a title by trimming it and removing a leading «Кроссворд» and one pair of
 * quotes.
 */
#include "crossword_name.h"

#include "file_syntax.h"

namespace crossword {

namespace {

// The word must be given in lowercase, as only the text is folded. A space or the end must follow
// it, so «Кроссворды» does not match.
bool StartsWithWord(std::u32string_view text, std::u32string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char32_t c = text[i];
        if (c >= U'А' && c <= U'Я') c += U'а' - U'А';
        if (c != word[i]) return false;
    }
    return text.size() == word.size() || text[word.size()] == U' ';
}

std::u32string_view Unquoted(std::u32string_view text) {
    if (text.size() >= 2 &&
        ((text.front() == U'«' && text.back() == U'»') || (text.front() == U'"' && text.back() == U'"')))
        return Trim(text.substr(1, text.size() - 2));
    return text;
}

}  // namespace

std::u32string CrosswordName(std::u32string_view title) {
    const std::u32string_view name = Trim(title);
    // «Кроссворд «Гидросфера»», not «Кроссворд по физике».
    if (StartsWithWord(name, U"кроссворд")) {
        // 9 is the number of letters in «кроссворд».
        const std::u32string_view rest = Trim(name.substr(9));
        // The word is dropped only when quotes follow it; otherwise the whole title is kept.
        if (Unquoted(rest) != rest) return std::u32string(Unquoted(rest));
    }
    return std::u32string(Unquoted(name));
}

}  // namespace crossword
