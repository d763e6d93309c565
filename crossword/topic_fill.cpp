#include "topic_fill.h"

#include <algorithm>

#include "file_syntax.h"

#include "maker_keyword.h"
#include "word_matching.h"

namespace crossword {

namespace {

// What a row holds of the board left and right of the key column.
struct Reach {
    int left = 0, right = 0;
};

Reach ReachOf(std::u32string_view answer, int keyLetter) {
    return {keyLetter - 1, static_cast<int>(answer.size()) - keyLetter};
}

BlockReason WhyBlocked(char32_t letter, const std::vector<std::u32string>& words, Reach kept) {
    bool holds = false;
    for (const std::u32string& word : words) {
        const int at = FindLetter(word, letter);
        if (at == 0) continue;
        holds = true;
        const Reach reach = ReachOf(word, at);
        if (std::max(kept.left, reach.left) + std::max(kept.right, reach.right) + 1 <= MaxBoardColumns)
            return BlockReason::TooFew;
    }
    return holds ? BlockReason::TooWide : BlockReason::NoWord;
}

// A word of the list with its clue, as a fill leaves it: no answer of the teacher's.
bool ListWordWithItsClue(const MakerRow& row, const std::vector<TopicWord>& list) {
    return std::any_of(list.begin(), list.end(),
                       [&](const TopicWord& w) { return w.word == row.answer && w.clue == Trim(row.clue); });
}

// Such a word, left by an earlier fill in a row that the keyword now gives
// a letter it lacks.
bool LeftByAFill(const MakerRow& row, char32_t letter, const std::vector<TopicWord>& list) {
    return letter != 0 && FindLetter(row.answer, letter) == 0 && ListWordWithItsClue(row, list);
}

// What a fill left in a row that a shorter keyword now gives no letter at
// all: the list's word, or a blocked row's lone letter. Such rows come after
// every row with a letter, so emptying them moves no letter.
bool LeftPastTheKeyword(const MakerRow& row, char32_t letter, const std::vector<TopicWord>& list) {
    if (letter != 0 || row.empty()) return false;
    return ListWordWithItsClue(row, list) || (Trim(row.answer).size() == 1 && Trim(row.clue).empty());
}

}  // namespace

bool WaitsForWord(const MakerRow& row, char32_t letter) {
    const std::u32string_view answer = Trim(row.answer);
    return letter != 0 && answer.size() == 1 && FoldLetter(answer[0]) == FoldLetter(letter) &&
           Trim(row.clue).empty();
}

TopicFill FillFromTopics(MakerForm& form, const std::vector<TopicWord>& list) {
    TopicFill result;
    const std::u32string_view keyword = KeywordLetters(form);
    if (keyword.empty()) return result;
    std::u32string foldedKeyword;
    for (char32_t c : keyword) foldedKeyword += FoldLetter(c);

    std::vector<std::u32string> words;
    std::vector<const TopicWord*> sources;
    for (const TopicWord& w : list)
        if (w.Usable() && w.word != foldedKeyword) {
            words.push_back(w.word);
            sources.push_back(&w);
        }

    const auto letters = AlignKeyword(form);
    for (std::size_t i = 0; i < RowCount; ++i)
        if (LeftPastTheKeyword(form.rows[i], letters[i], list)) form.rows[i] = MakerRow{};
    std::array<RowToFill, RowCount> rows;
    Reach kept;
    for (std::size_t i = 0; i < RowCount; ++i) {
        const MakerRow& row = form.rows[i];
        RowToFill& r = rows[i];
        r.letter = letters[i];
        r.filled = !row.empty() && !WaitsForWord(row, letters[i]) && !LeftByAFill(row, letters[i], list);
        if (!r.filled) continue;
        r.answer = row.answer;
        r.keyLetter = row.keyLetter;
        if (row.keyLetter > 0) {
            const Reach reach = ReachOf(row.answer, row.keyLetter);
            kept = {std::max(kept.left, reach.left), std::max(kept.right, reach.right)};
        }
    }

    const WordFill fill = FillRows(rows, words);
    for (int r = 1; r <= RowCount; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        if (!fill.word[i]) continue;
        const TopicWord& word = *sources[*fill.word[i]];
        MakerRow& row = form.row(r);
        row.answer = word.word;
        row.clue = word.clue;
        row.keyLetter = FindLetter(word.word, letters[i]);
        result.filled.push_back(r);
    }
    for (int r : fill.blocked) {
        const char32_t letter = letters[static_cast<std::size_t>(r - 1)];
        form.row(r) = MakerRow{std::u32string(1, FoldLetter(letter)), {}, 1};
        result.blocked.push_back({r, FoldLetter(letter), WhyBlocked(letter, words, kept)});
    }
    return result;
}

}  // namespace crossword
