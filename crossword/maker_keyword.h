// The keyword of the maker's form and the key-letter marks it gives.
//
// Keyword first: the letters go to the rows one by one from the top,
// passing over the empty rows; the letters left after the last row with an
// answer go to the empty rows below it, the rows still to be typed. So the
// letters depend on which rows are empty and on nothing else: typing in a
// row that has an answer never moves them, whatever the order rows were
// filled, cleared or moved in.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "maker_form.h"

namespace crossword {

// The letters of the keyword typed, without the blanks at its ends; empty
// when the keyword is spelled by the marks.
std::u32string_view KeywordLetters(const MakerForm& form);

// The keyword letter each row must hold, index r - 1; all 0 when the
// keyword is spelled by the marks or empty.
std::array<char32_t, RowCount> AlignKeyword(const MakerForm& form);

// The letter as a cell takes it: ё as е, capitals as lowercase letters.
char32_t FoldLetter(char32_t c);
// Whether FoldLetter changes a letter of the text: what FixLetters would fix.
bool NeedsFolding(std::u32string_view text);

// 1-based position of the first letter of the answer that folds to the
// letter's fold; 0 when there is none.
int FindLetter(std::u32string_view answer, char32_t letter);

// Where the marked letter is after the answer changed from before to after,
// when the edit left it in place; 0 when the edit replaced or removed it.
int TrackMark(std::u32string_view before, std::u32string_view after, int mark);

// The marked letters from the top row down.
std::u32string SpelledKeyword(const MakerForm& form);

// After every edit: each mark inside its answer; keyword first, each row
// that must hold a keyword letter marked on it (the mark kept when it is
// already on that letter, else on its first occurrence, else none);
// answers first, the keyword spelling the marks.
void SettleMarks(MakerForm& form);

}  // namespace crossword
