#include "dictionary_words.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "bounded_file.h"
#include "maker_keyword.h"
#include "utf8.h"

namespace crossword {

namespace {

constexpr std::size_t MinLetters = 3;
constexpr std::size_t MaxLetters = 15;

bool IsRussianLower(char32_t c) { return (c >= U'а' && c <= U'я') || c == U'ё'; }
bool IsRussianUpper(char32_t c) { return (c >= U'А' && c <= U'Я') || c == U'Ё'; }

// The word folded, or nothing when it is no answer: a letter not Russian,
// a capital past the first, too short or too long.
std::optional<std::u32string> AsAnswer(std::u32string_view word) {
    if (word.size() < MinLetters || word.size() > MaxLetters) return std::nullopt;
    std::u32string folded(word);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char32_t c = folded[i];
        if (!IsRussianLower(c) && !(i == 0 && IsRussianUpper(c))) return std::nullopt;
        folded[i] = FoldLetter(c);
    }
    return folded;
}

}  // namespace

std::vector<std::u32string> DictionaryBaseForms(const DictionaryFiles& files, std::string& why) {
    std::string problem;
    const auto aff = ReadBoundedFile(files.aff, MaxDictionaryFileBytes, "это не словарь", problem);
    auto dic =
        aff ? ReadBoundedFile(files.dic, MaxDictionaryFileBytes, "это не словарь", problem) : std::nullopt;
    if (!dic) {
        why = "словарь «" + (aff ? files.dic : files.aff) + "» не читается: " + problem;
        return {};
    }
    const std::string name = AffixEncoding(*aff);
    const auto encoding = DictionaryEncoding::ForRussian(name);
    if (!encoding) {
        why = "словарь «" + files.dic + "» записан в кодировке " + name + ", в которой нет русских букв";
        return {};
    }
    const std::string text = encoding->IsUtf8() ? std::move(*dic) : encoding->ToUtf8(*dic);

    // Reserved for every line, so that the words never move and the set of
    // those seen can look at them in place.
    std::vector<std::u32string> words;
    words.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::unordered_set<std::u32string_view> seen;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // The first line, the number of words, is no word either.
        const auto word = DecodeUtf8(line.substr(0, line.find_first_of("/\t \r")));
        auto answer = word ? AsAnswer(*word) : std::nullopt;
        if (!answer) continue;
        words.push_back(std::move(*answer));
        if (!seen.insert(words.back()).second) words.pop_back();
    }
    seen.clear();
    words.shrink_to_fit();
    return words;
}

std::vector<std::u32string> DictionaryBaseForms() {
    const auto files = FindRussianDictionary();
    std::string why;
    return files ? DictionaryBaseForms(*files, why) : std::vector<std::u32string>();
}

}  // namespace crossword
