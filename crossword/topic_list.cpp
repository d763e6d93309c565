/*
 * Turns a teacher's word list into folded words with clues, and bounds the list's text for
 * storing. Parsing decodes the bytes leniently, then takes a line at a time: the first unquoted
 * separator splits it, quotes come off both sides, and the folded word is checked against those
 * already seen. Bounding works on raw bytes without parsing, so comments and repeated words count
 * towards its line limit though parsing drops them.
 */
#include "topic_list.h"

#include <algorithm>
#include <set>

#include "file_syntax.h"
#include "maker_keyword.h"
#include "untypable.h"
#include "utf8.h"

namespace crossword {

namespace {

bool IsSeparator(char32_t c) {
    return c == U'—' || c == U'–' || c == U'-' || c == U':' || c == U';' || c == U'\t' || c == U'|' ||
           c == U',';
}

// A spreadsheet's field: its quotes taken off, a doubled quote as one.
std::u32string_view Unquoted(std::u32string_view field, std::u32string& buffer) {
    // The result is a view of either the field or buffer, so both must outlive it.
    field = Trim(field);
    if (field.size() < 2 || field.front() != U'"' || field.back() != U'"') return field;
    buffer.clear();
    for (std::size_t i = 1; i + 1 < field.size(); ++i) {
        buffer += field[i];
        // The bound keeps the closing quote from counting as half of a pair: "a""b" gives a"b.
        if (field[i] == U'"' && i + 2 < field.size() && field[i + 1] == U'"') ++i;
    }
    return buffer;
}

// Where the word ends: the first separator outside a quoted field.
std::size_t WordEnd(std::u32string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A doubled quote flips the state twice and changes nothing; an unclosed one hides every
        // later separator.
        if (line[i] == U'"') quoted = !quoted;
        if (!quoted && IsSeparator(line[i])) return i;
    }
    return line.npos;
}

// A spreadsheet's second column: up to the next separator of the same kind.
std::u32string_view ClueField(std::u32string_view rest, char32_t separator) {
    // After a dash or colon the clue keeps its commas: «кот — зверь, домашний» gives «зверь,
    // домашний», while «кот,зверь,5» gives «зверь».
    if (separator != U',' && separator != U'\t') return rest;
    bool quoted = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == U'"') quoted = !quoted;
        if (!quoted && rest[i] == separator) return rest.substr(0, i);
    }
    return rest;
}

std::u32string Folded(std::u32string_view text) {
    std::u32string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldLetter);
    return folded;
}

}  // namespace

std::vector<TopicWord> ParseTopicList(std::string_view utf8) {
    std::vector<TopicWord> words;
    std::set<std::u32string> seen;
    const std::u32string text = DecodeUtf8Lossy(utf8);
    std::u32string_view rest = text;
    if (!rest.empty() && rest.front() == U'\uFEFF') rest.remove_prefix(1);
    for (int line = 1; !rest.empty() && words.size() < MaxTopicWords; ++line) {
        const auto end = rest.find(U'\n');
        std::u32string_view content = rest.substr(0, std::min(end, MaxTopicLineLetters));
        // Skips to the real end of the line, not to the cut, so an overlong line's tail is not
        // read as a line of its own.
        rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
        content = Trim(content);
        if (content.empty() || content.front() == U'#') continue;

        const std::size_t split = WordEnd(content);
        std::u32string wordBuffer, clueBuffer;
        const std::u32string_view word = Unquoted(content.substr(0, split), wordBuffer);
        const std::u32string_view clue =
            split == content.npos
                ? std::u32string_view()
                : Unquoted(ClueField(content.substr(split + 1), content[split]), clueBuffer);
        TopicWord entry{line, Folded(word), std::u32string(Trim(clue)), {}};
        if (entry.word.empty()) continue;
        if (!seen.insert(entry.word).second) continue;
        // An untypable word stays in the list with its reason, so the teacher can be told of it;
        // Usable() is then false.
        entry.problem = LocateUntypable(entry.word);
        words.push_back(std::move(entry));
    }
    return words;
}

std::string BoundedTopicText(std::string_view utf8, bool* cut) {
    std::size_t lines = 0, end = 0;
    while (end < utf8.size()) {
        const std::size_t next = std::min(utf8.find('\n', end), utf8.size());
        const std::string_view line = utf8.substr(end, next - end);
        const bool blank = line.find_first_not_of(" \t\r") == line.npos;
        // end is still the start of this line, so stopping here drops whole lines and splits no
        // character.
        if (next > MaxTopicListBytes || (!blank && ++lines > MaxTopicWords)) break;
        end = next == utf8.size() ? next : next + 1;
    }
    if (cut) *cut = end < utf8.size();
    return std::string(utf8.substr(0, end));
}

}  // namespace crossword
