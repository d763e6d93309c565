// The words of the Russian dictionary as answers a crossword can take,
// for the keyword's suggestions: the word list's base forms, folded as the
// form folds answers.
#pragma once

#include <string>
#include <vector>

#include "hunspell_checker.h"

namespace crossword {

// The base form of each line of the dictionary's word list (its word before
// «/» and the flags), lowercased and with «ё» as «е» (FoldLetter), in the
// list's order and each once; only words of 3 to 15 letters made wholly of
// Russian letters, written in lowercase or capitalised (a name: «Москва» as
// «москва»), never abbreviations in capitals («ДНК»). Read with the bounded
// reader, converted from the encoding the affix file's SET names. Empty,
// with why not in `why`, when the files cannot be read or the encoding is
// not one for Russian. For ru_RU's 146,000 lines, 130,000 words in some
// 55 ms and 7 MB (scripts/bench spelling): better off the window's thread.
std::vector<std::u32string> DictionaryBaseForms(const DictionaryFiles& files, std::string& why);

// The same of the system's Russian dictionary (FindRussianDictionary);
// empty without one.
std::vector<std::u32string> DictionaryBaseForms();

}  // namespace crossword
