#include "keyword_suggestions.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "maker_keyword.h"
#include "puzzle.h"
#include "word_matching.h"

namespace crossword {

namespace {

// The 32 letters a cell takes once folded (ё as е), as indices 0..31.
int LetterIndex(char32_t c) { return IsEntryLetter(c) ? static_cast<int>(c - U'а') : -1; }
constexpr int LetterCount = 32;

struct Reach {
    int left = 0, right = 0;
};

// The list's words by the letters they hold, for the matching of a candidate's letters.
class ListIndex {
public:
    explicit ListIndex(const std::vector<std::u32string>& words) : words_(words) {
        for (std::size_t w = 0; w < words.size(); ++w) {
            std::array<bool, LetterCount> seen{};
            for (std::size_t i = 0; i < words[w].size(); ++i) {
                const int l = LetterIndex(words[w][i]);
                if (l < 0 || seen[static_cast<std::size_t>(l)]) continue;
                seen[static_cast<std::size_t>(l)] = true;
                holding_[static_cast<std::size_t>(l)].push_back(w);
                const Reach reach{static_cast<int>(i), static_cast<int>(words[w].size() - i - 1)};
                Reach& least = least_[static_cast<std::size_t>(l)];
                if (holding_[static_cast<std::size_t>(l)].size() == 1) least = reach;
                least = {std::min(least.left, reach.left), std::min(least.right, reach.right)};
            }
        }
        owner_.assign(words.size(), -1);
        stamp_.assign(words.size(), 0);
    }

    // How many letters of the keyword words can stand for, each word once,
    // the keyword itself (a word of the list) passed over.
    int Covered(std::u32string_view keyword) {
        letters_.clear();
        for (char32_t c : keyword) letters_.push_back(LetterIndex(c));
        used_.clear();
        int covered = 0;
        for (std::size_t r = 0; r < letters_.size(); ++r) {
            ++round_;
            if (Augment(static_cast<int>(r), keyword)) ++covered;
        }
        for (std::size_t w : used_) owner_[w] = -1;
        return covered;
    }

    // No board of words for the letters is narrower than this.
    int LeastWidth(std::u32string_view keyword) const {
        Reach most;
        for (char32_t c : keyword) {
            const Reach& least = least_[static_cast<std::size_t>(LetterIndex(c))];
            most = {std::max(most.left, least.left), std::max(most.right, least.right)};
        }
        return most.left + most.right + 1;
    }

private:
    bool Augment(int row, std::u32string_view keyword) {
        for (std::size_t w : holding_[static_cast<std::size_t>(letters_[static_cast<std::size_t>(row)])]) {
            if (stamp_[w] == round_ || words_[w] == keyword) continue;
            stamp_[w] = round_;
            if (owner_[w] < 0 || Augment(owner_[w], keyword)) {
                if (owner_[w] < 0) used_.push_back(w);
                owner_[w] = row;
                return true;
            }
        }
        return false;
    }

    const std::vector<std::u32string>& words_;
    std::array<std::vector<std::size_t>, LetterCount> holding_;
    std::array<Reach, LetterCount> least_{};
    std::vector<int> owner_;
    std::vector<unsigned> stamp_;
    unsigned round_ = 0;
    std::vector<int> letters_;
    std::vector<std::size_t> used_;
};

// The candidate folded, or nothing when it is no keyword: too short or
// too long for the rows, or with a character no cell takes.
std::optional<std::u32string> Candidate(std::u32string_view word) {
    if (word.size() < MinSuggestedKeyword || word.size() > RowCount) return std::nullopt;
    std::u32string folded;
    for (char32_t c : word) {
        const char32_t f = FoldLetter(c);
        if (LetterIndex(f) < 0) return std::nullopt;
        folded += f;
    }
    return folded;
}

// The Russian words of a clue, the runs of its letters.
template <class Take>
void ClueWords(std::u32string_view clue, Take take) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= clue.size(); ++i) {
        const bool letter = i < clue.size() && (LetterIndex(FoldLetter(clue[i])) >= 0);
        if (letter) continue;
        if (i > start) take(clue.substr(start, i - start));
        start = i + 1;
    }
}

// The rows FillRows fills for the keyword's letters within the widest
// board, and the columns of its board.
struct Measured {
    int filled = 0, width = 0;
};

Measured Measure(std::u32string_view keyword, const std::vector<std::u32string>& words) {
    std::array<RowToFill, RowCount> rows{};
    for (std::size_t r = 0; r < keyword.size(); ++r) rows[r].letter = keyword[r];
    std::vector<std::u32string> others;
    for (const std::u32string& w : words)
        if (w != keyword) others.push_back(w);
    const WordFill fill = FillRows(rows, others);
    Measured measured;
    int left = 0, right = 0;
    for (std::size_t r = 0; r < keyword.size(); ++r) {
        if (!fill.word[r]) continue;
        ++measured.filled;
        const std::u32string& w = others[*fill.word[r]];
        const int at = FindLetter(w, keyword[r]);
        left = std::max(left, at - 1);
        right = std::max(right, static_cast<int>(w.size()) - at);
    }
    measured.width = left + right + 1;
    return measured;
}

}  // namespace

std::vector<KeywordSuggestion> SuggestKeywords(const std::vector<TopicWord>& list, const WordSource* dictionary,
                                               std::size_t count) {
    std::vector<std::u32string> words;
    for (const TopicWord& w : list)
        if (w.Usable()) words.push_back(w.word);
    if (words.empty() || count == 0) return {};
    ListIndex index(words);

    struct Found {
        KeywordSuggestion suggestion;
        int leastWidth = 0;
        std::size_t order = 0;
    };
    std::vector<Found> found;
    std::unordered_set<std::u32string> seen;
    const auto consider = [&](std::u32string_view word, KeywordSuggestion::From from) {
        auto keyword = Candidate(word);
        if (!keyword || !seen.insert(*keyword).second) return;
        const int covered = index.Covered(*keyword);
        if (covered == 0) return;
        const bool complete = covered == static_cast<int>(keyword->size());
        found.push_back({{std::move(*keyword), covered, 0, from}, 0, found.size()});
        if (complete) found.back().leastWidth = index.LeastWidth(found.back().suggestion.keyword);
    };
    for (const TopicWord& w : list)
        if (w.Usable()) consider(w.word, KeywordSuggestion::From::List);
    for (const TopicWord& w : list)
        ClueWords(w.clue, [&](std::u32string_view word) { consider(word, KeywordSuggestion::From::Clues); });
    if (dictionary)
        dictionary->ForEachWord([&](std::u32string_view word) { consider(word, KeywordSuggestion::From::Dictionary); });

    const auto ranked = [](const Found& a, const Found& b, int widthA, int widthB) {
        const KeywordSuggestion &x = a.suggestion, &y = b.suggestion;
        if (x.Complete() != y.Complete()) return x.Complete();
        if (!x.Complete()) {
            if (x.covered != y.covered) return x.covered > y.covered;
        } else if (widthA != widthB) {
            return widthA < widthB;
        }
        if (x.from != y.from) return x.from < y.from;
        if (x.keyword.size() != y.keyword.size()) return x.keyword.size() > y.keyword.size();
        return a.order < b.order;
    };
    // By the least width a board can have, which is cheap; then the first
    // ones measured by the fill itself and ranked again.
    std::sort(found.begin(), found.end(),
              [&](const Found& a, const Found& b) { return ranked(a, b, a.leastWidth, b.leastWidth); });
    const std::size_t measured = std::min(found.size(), count * 3);
    for (std::size_t i = 0; i < measured; ++i) {
        KeywordSuggestion& s = found[i].suggestion;
        if (!s.Complete()) continue;
        // Every letter covered, but not all within the widest board.
        const Measured m = Measure(s.keyword, words);
        s.covered = m.filled;
        s.width = s.Complete() ? m.width : 0;
    }
    std::sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(measured), [&](const Found& a, const Found& b) {
        return ranked(a, b, a.suggestion.width, b.suggestion.width);
    });

    std::vector<KeywordSuggestion> best;
    for (std::size_t i = 0; i < std::min(count, found.size()); ++i) best.push_back(found[i].suggestion);
    return best;
}

}  // namespace crossword
