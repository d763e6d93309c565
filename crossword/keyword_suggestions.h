// Keywords a topic's word list can carry: each candidate ranked by whether
// a word of the list holds every one of its letters (a word a row), then by
// how narrow the board of those words is. The candidates are the list's own
// words, the words of its clues, then the words of a dictionary.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "topic_list.h"

namespace crossword {

// Words to draw candidates from besides the list: a dictionary's, say.
class WordSource {
public:
    virtual ~WordSource() = default;
    // Calls `take` with every word, in any case and with «ё» or without.
    virtual void ForEachWord(const std::function<void(std::u32string_view)>& take) const = 0;
};

// The words of a table, for tests and for lists already in memory.
class WordTable : public WordSource {
public:
    explicit WordTable(std::vector<std::u32string> words) : words_(std::move(words)) {}
    void ForEachWord(const std::function<void(std::u32string_view)>& take) const override {
        for (const std::u32string& w : words_) take(w);
    }

private:
    std::vector<std::u32string> words_;
};

struct KeywordSuggestion {
    enum class From { List, Clues, Dictionary };
    std::u32string keyword;  // folded as the form folds letters
    int covered = 0;         // its letters a word of the list can stand for, each word once
    int width = 0;           // all covered: the narrowest board's columns; else 0
    From from = From::List;
    bool Complete() const { return covered == static_cast<int>(keyword.size()); }
    bool operator==(const KeywordSuggestion&) const = default;
};

// A keyword has this many letters at least: a shorter one is no puzzle.
inline constexpr std::size_t MinSuggestedKeyword = 4;

// The best `count` keywords: those a word covers every letter of first, the
// narrower board first, then the list's words before its clues' and the
// dictionary's, the longer keyword first, then in the order found; after
// them those that cover the most letters. A keyword never stands for its
// own letters as a row.
std::vector<KeywordSuggestion> SuggestKeywords(const std::vector<TopicWord>& words, const WordSource* dictionary,
                                               std::size_t count = 20);

}  // namespace crossword
