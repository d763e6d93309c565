// «Подобрать»: the rows the keyword gives a letter and the teacher has not
// filled get words of the topic's list holding their letters, with the
// list's clues. A row no word can fill keeps its letter alone as its answer,
// so that the letters below it stay where they are (an empty row would pass
// its letter on to the next row) and the next fill, with a word added to the
// list, finds its place.
#pragma once

#include <vector>

#include "maker_form.h"
#include "topic_list.h"

namespace crossword {

// Why no word of the list can fill a row.
enum class BlockReason {
    NoWord,   // no word of the list holds the letter
    TooWide,  // the words that hold it make the board wider than the screen
    TooFew,   // the words that hold it all stand in other rows
};

struct BlockedRow {
    int row = 0;
    char32_t letter = 0;
    BlockReason reason = BlockReason::NoWord;
    bool operator==(const BlockedRow&) const = default;
};

struct TopicFill {
    std::vector<int> filled;           // the rows that got a word, from the top
    std::vector<BlockedRow> blocked;   // from the top
    bool operator==(const TopicFill&) const = default;
};

// A row that holds nothing but its keyword letter, as a fill leaves a
// blocked row: a place for a word, not an answer of the teacher's.
bool WaitsForWord(const MakerRow& row, char32_t letter);

// Fills the form's rows from the words (ParseTopicList's), each usable word
// at most once and never the keyword itself; the teacher's rows are kept.
// A row holding a word of the list with its clue but not the letter the
// keyword now gives it is filled again: an earlier fill left it so.
// Keyword first only; with no keyword typed nothing changes.
TopicFill FillFromTopics(MakerForm& form, const std::vector<TopicWord>& words);

}  // namespace crossword
