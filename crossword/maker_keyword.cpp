/*
 * Links the keyword and the rows' key-letter marks in the direction form.spelled picks.
 * SettleMarks is the one function here that changes the form: it takes a letter per row from
 * AlignKeyword, drops marks that no longer fit, places marks by folded comparison, and for a
 * spelled keyword rebuilds it from the marks. The rest compute from their arguments alone.
 */
#include "maker_keyword.h"

#include <algorithm>

namespace crossword {

std::u32string_view KeywordLetters(const MakerForm& form) {
    return form.spelled ? std::u32string_view() : Trim(form.keyword);
}

std::array<char32_t, RowCount> AlignKeyword(const MakerForm& form) {
    std::array<char32_t, RowCount> letters{};
    int lastAnswer = 0;
    for (int r = 1; r <= RowCount; ++r)
        if (!form.row(r).empty()) lastAnswer = r;
    const std::u32string_view keyword = KeywordLetters(form);
    std::size_t next = 0;
    // Rows 1 and 3 filled, keyword «сад»: с goes to row 1, а to row 3, д to row 4; row 2 keeps 0,
    // as it lies above the last answer. Letters beyond the last row are dropped.
    for (int r = 1; r <= RowCount && next < keyword.size(); ++r)
        if (!form.row(r).empty() || r > lastAnswer)
            letters[static_cast<std::size_t>(r - 1)] = keyword[next++];
    return letters;
}

char32_t FoldLetter(char32_t c) {
    // ё and Ё lie outside the а..я and А..Я ranges in Unicode, so the shift below would miss them.
    if (c == U'ё' || c == U'Ё') return U'е';
    if (c >= U'А' && c <= U'Я') return c + (U'а' - U'А');
    return c;
}

bool NeedsFolding(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) { return FoldLetter(c) != c; });
}

int FindLetter(std::u32string_view answer, char32_t letter) {
    for (std::size_t i = 0; i < answer.size(); ++i)
        if (FoldLetter(answer[i]) == FoldLetter(letter)) return static_cast<int>(i + 1);
    return 0;
}

int TrackMark(std::u32string_view before, std::u32string_view after, int mark) {
    if (mark < 1 || static_cast<std::size_t>(mark) > before.size()) return 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    // The suffix may not overlap the prefix, or a repeated letter would count twice. «лиза» to
    // «линза» with mark 3: prefix 2, suffix 2, so the mark is in the suffix and becomes 3 + 5 - 4
    // = 4.
    while (prefix + suffix < shorter &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const auto at = static_cast<std::size_t>(mark);
    if (at <= prefix) return mark;
    if (at > before.size() - suffix) return static_cast<int>(at + after.size() - before.size());
    return 0;
}

std::u32string SpelledKeyword(const MakerForm& form) {
    std::u32string keyword;
    // Needs marks within their answers, as the index is unchecked; SettleMarks ensures that before
    // calling.
    for (const MakerRow& row : form.rows)
        if (row.keyLetter > 0) keyword += row.answer[static_cast<std::size_t>(row.keyLetter - 1)];
    return keyword;
}

void SettleMarks(MakerForm& form) {
    const auto letters = AlignKeyword(form);
    for (std::size_t i = 0; i < RowCount; ++i) {
        MakerRow& row = form.rows[i];
        // Must come before the indexing below and in SpelledKeyword, since an edit may have
        // shortened the answer past its mark.
        if (row.keyLetter < 0 || static_cast<std::size_t>(row.keyLetter) > row.answer.size() || row.empty())
            row.keyLetter = 0;
        const char32_t letter = letters[i];
        if (letter == 0) continue;
        // A mark on a later occurrence stays: in «анна» with letter а, mark 4 is kept, not moved
        // to 1.
        const bool onIt =
            row.keyLetter > 0 &&
            FoldLetter(row.answer[static_cast<std::size_t>(row.keyLetter - 1)]) == FoldLetter(letter);
        if (!onIt) row.keyLetter = FindLetter(row.answer, letter);
    }
    if (form.spelled) form.keyword = SpelledKeyword(form);
}

}  // namespace crossword
