// The Russian Hunspell dictionary of the system (the hunspell-ru package)
// as the maker's SpellChecker, and where it is found.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "spell_checker.h"

class Hunspell;

namespace crossword {

// A Hunspell dictionary: its affix file and its word list.
struct DictionaryFiles {
    std::string aff;
    std::string dic;
    bool operator==(const DictionaryFiles&) const = default;
};

// Where Hunspell's dictionaries are looked for, in order: the folder
// $CROSSWORD_DICTIONARY_DIR alone when it is set and not empty (tests give their own);
// otherwise those of $DICPATH, «hunspell» in each of $XDG_DATA_DIRS
// (/usr/local/share and /usr/share without it), then the old myspell folders.
std::vector<std::string> DictionaryFolders();

// ru_RU.aff and ru_RU.dic in the first folder that has both; nothing when none does.
std::optional<DictionaryFiles> FindRussianDictionary();

// A dictionary file is read as input like any other: larger than this it is
// no dictionary (ru_RU.dic is 3.4 MB).
inline constexpr std::size_t MaxDictionaryFileBytes = std::size_t{32} << 20;

// The encoding the affix file names on its SET line, as Hunspell spells it
// («UTF-8», «KOI8-R», «microsoft-cp1251»); ISO8859-1, Hunspell's own
// default, when it names none.
std::string AffixEncoding(std::string_view affBytes);

// Converts between UTF-8 and a dictionary's encoding.
class DictionaryEncoding {
public:
    // Nothing for an encoding that cannot be converted or cannot write the
    // Russian letters.
    static std::optional<DictionaryEncoding> ForRussian(const std::string& name);
    // Nothing when the text has a character the encoding cannot write.
    std::optional<std::string> FromUtf8(std::string_view utf8) const;
    // Characters the encoding does not have become U+FFFD.
    std::string ToUtf8(std::string_view bytes) const;
    bool IsUtf8() const { return qtName_.empty(); }

private:
    explicit DictionaryEncoding(std::string qtName) : qtName_(std::move(qtName)) {}
    std::string qtName_;  // empty: UTF-8
};

class HunspellChecker final : public SpellChecker {
public:
    // The dictionary read, or nothing with why not in `why`, in Russian
    // (a file that cannot be read, or is too large; an encoding that cannot
    // write Russian). Reading ru_RU takes some 50 ms: do it off the
    // window's thread.
    static std::unique_ptr<HunspellChecker> Load(const DictionaryFiles& files, std::string& why);
    ~HunspellChecker() override;

    bool Knows(std::string_view utf8Word) const override;
    std::vector<std::string> Suggestions(std::string_view utf8Word) const override;

private:
    HunspellChecker(std::unique_ptr<Hunspell> hunspell, DictionaryEncoding encoding);
    bool KnowsAsWritten(std::u32string_view word) const;

    std::unique_ptr<Hunspell> hunspell_;  // its look-ups are not const, though they change nothing seen
    DictionaryEncoding encoding_;
};

}  // namespace crossword
