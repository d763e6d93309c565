// Filling the rows of a keyword crossword from a list of words: each row
// that needs a keyword letter gets a word holding it, each word once, so
// that as many rows as possible are filled (a maximum matching of rows and
// words); among those, the narrowest board, then the words earliest in the
// list. Plain data: the maker and the command line call it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "puzzle.h"

namespace crossword {

struct RowToFill {
    char32_t letter = 0;    // the keyword letter the row needs; 0: the row needs none
    bool filled = false;    // typed by the teacher: kept as it is
    std::u32string answer;  // a filled row's answer, which the board's width counts
    int keyLetter = 0;      // where its mark stands (1-based)
};

struct WordFill {
    // For each row, the index of the word it gets in the list; none for a
    // row kept, needing no letter, or blocked.
    std::array<std::optional<std::size_t>, RowCount> word{};
    // The rows that need a letter no word left can give, from the top.
    std::vector<int> blocked;
};

// The widest board a keyword crossword has on the 1024 × 768 screen
// (tests/cli/boards/widest.crossword): the columns left and right of the
// key column together with it.
inline constexpr int MaxBoardColumns = 25;

// `words` are the list's words as the form holds answers (folded), in the
// list's order; words a filled row already holds are not used again. A
// word's key letter is the first occurrence of the row's letter.
WordFill FillRows(const std::array<RowToFill, RowCount>& rows, const std::vector<std::u32string>& words,
                  int maxColumns = MaxBoardColumns);

}  // namespace crossword
