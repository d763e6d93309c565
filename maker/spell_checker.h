// What the maker asks a dictionary: whether it knows a word, and which of
// its words come nearest to one it does not. Hunspell stands behind it
// (hunspell_checker.h); tests may put a list of words in its place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crossword {

class SpellChecker {
public:
    virtual ~SpellChecker() = default;

    // Whether the dictionary knows the word (UTF-8), capitals as a
    // dictionary takes them: a word it has in lowercase also capitalised or
    // in capitals, a name only capitalised. A word written with «е» where
    // the dictionary has «ё» is known, as the form writes answers with «е».
    virtual bool Knows(std::string_view utf8Word) const = 0;
    // The dictionary's words nearest to it, best first, in UTF-8; none when
    // it has nothing near.
    virtual std::vector<std::string> Suggestions(std::string_view utf8Word) const = 0;
};

}  // namespace crossword
