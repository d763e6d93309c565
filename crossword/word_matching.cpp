#include "word_matching.h"

#include <algorithm>

#include "maker_keyword.h"

namespace crossword {

namespace {

// A word a row can take: which word, and how far it reaches left and right
// of the key column.
struct Candidate {
    std::size_t word;
    int left, right;
};

using Candidates = std::array<std::vector<Candidate>, RowCount>;
using Matching = std::array<std::optional<std::size_t>, RowCount>;

// Kuhn's augmenting paths over the rows from the top, each trying its words
// in the list's order: a maximum matching within the reach allowed.
class Matcher {
public:
    Matcher(const Candidates& candidates, std::size_t wordCount, int left, int right)
        : candidates_(candidates), owner_(wordCount), left_(left), right_(right) {}

    Matching Match() {
        for (int r = 0; r < RowCount; ++r) {
            seen_.assign(owner_.size(), false);
            Augment(r);
        }
        Matching matching{};
        for (std::size_t w = 0; w < owner_.size(); ++w)
            if (owner_[w]) matching[static_cast<std::size_t>(*owner_[w])] = w;
        return matching;
    }

private:
    bool Augment(int row) {
        for (const Candidate& c : candidates_[static_cast<std::size_t>(row)]) {
            if (c.left > left_ || c.right > right_ || seen_[c.word]) continue;
            seen_[c.word] = true;
            if (!owner_[c.word] || Augment(*owner_[c.word])) {
                owner_[c.word] = row;
                return true;
            }
        }
        return false;
    }

    const Candidates& candidates_;
    std::vector<std::optional<int>> owner_;
    std::vector<bool> seen_;
    int left_, right_;
};

std::size_t Size(const Matching& m) {
    return static_cast<std::size_t>(
        std::count_if(m.begin(), m.end(), [](const auto& w) { return w.has_value(); }));
}

// The matching whose words, from the top row down, come earlier in the list.
bool EarlierInTheList(const Matching& a, const Matching& b) {
    for (std::size_t r = 0; r < RowCount; ++r) {
        if (a[r] == b[r]) continue;
        if (!a[r] || !b[r]) return a[r].has_value();
        return *a[r] < *b[r];
    }
    return false;
}

}  // namespace

WordFill FillRows(const std::array<RowToFill, RowCount>& rows, const std::vector<std::u32string>& words,
                  int maxColumns) {
    // What the teacher's rows already take of the board, and of the list.
    int keptLeft = 0, keptRight = 0;
    std::vector<bool> taken(words.size(), false);
    for (const RowToFill& row : rows) {
        if (!row.filled) continue;
        if (row.keyLetter > 0) {
            keptLeft = std::max(keptLeft, row.keyLetter - 1);
            keptRight = std::max(keptRight, static_cast<int>(row.answer.size()) - row.keyLetter);
        }
        for (std::size_t w = 0; w < words.size(); ++w)
            if (words[w] == row.answer) taken[w] = true;
    }
    Candidates candidates;
    for (std::size_t r = 0; r < RowCount; ++r) {
        if (rows[r].filled || rows[r].letter == 0) continue;
        for (std::size_t w = 0; w < words.size(); ++w) {
            const int at = taken[w] ? 0 : FindLetter(words[w], rows[r].letter);
            if (at > 0) candidates[r].push_back({w, at - 1, static_cast<int>(words[w].size()) - at});
        }
    }

    // As many rows as any board within the widest allows; then the narrowest
    // board that still fills that many, its words the earliest in the list.
    std::size_t most = 0;
    for (int left = keptLeft; left + keptRight + 1 <= maxColumns; ++left)
        most = std::max(most, Size(Matcher(candidates, words.size(), left, maxColumns - 1 - left).Match()));
    std::optional<Matching> best;
    for (int width = keptLeft + keptRight + 1; width <= maxColumns && !best; ++width) {
        for (int left = keptLeft; left <= width - 1 - keptRight; ++left) {
            const Matching m = Matcher(candidates, words.size(), left, width - 1 - left).Match();
            if (Size(m) == most && (!best || EarlierInTheList(m, *best))) best = m;
        }
    }

    WordFill fill;
    if (best) fill.word = *best;
    for (int r = 1; r <= RowCount; ++r) {
        const RowToFill& row = rows[static_cast<std::size_t>(r - 1)];
        if (!row.filled && row.letter != 0 && !fill.word[static_cast<std::size_t>(r - 1)])
            fill.blocked.push_back(r);
    }
    return fill;
}

}  // namespace crossword
