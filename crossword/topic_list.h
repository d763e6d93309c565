// The teacher's list of a topic's words: one word a line, its clue after a
// separator if it has one («—», «–», «-», «:», «;», a tab, «|», or a
// spreadsheet's comma), as pasted or read from a file (already UTF-8).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

struct TopicWord {
    int line = 0;         // 1-based, in the list
    std::u32string word;  // folded as the form folds letters: lowercase, «ё» as «е»
    std::u32string clue;  // empty when the line has none
    std::string problem;  // why the word cannot be an answer (LocateUntypable's words); empty when it can

    bool Usable() const { return problem.empty() && !word.empty(); }
    bool operator==(const TopicWord&) const = default;
};

// A list is a page or two; lines beyond these are passed over, and a line
// longer than a word and its clue can be is cut.
inline constexpr std::size_t MaxTopicWords = 5000;
inline constexpr std::size_t MaxTopicLineLetters = 1000;
// A list is kept in its crossword's file, which the game reads only up to
// a megabyte: it has at most MaxTopicWords lines that are not blank and at
// most this many bytes; a list file larger is none.
inline constexpr std::size_t MaxTopicListBytes = 512 * 1024;

// The list as a crossword file keeps it: its lines after those bounds dropped.
// `cut` says whether any were.
std::string BoundedTopicText(std::string_view utf8, bool* cut = nullptr);

// The words of the list in its order, blank lines and «#» comments passed
// over, each word once (its first line wins).
std::vector<TopicWord> ParseTopicList(std::string_view utf8);

}  // namespace crossword
