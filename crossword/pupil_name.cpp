/*
 * Checks and normalises the names pupils type. Both public checks hand the shared Problem their
 * own character tests, length limit and messages, and get back the first message that applies.
 * They expect text that has already been through TidyName, since a space at either end counts as a
 * wrong character.
 */
#include "pupil_name.h"

#include <algorithm>

namespace crossword {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsSeparator(char32_t c) { return c == U' ' || c == U'-'; }

// Only `allowed` characters, beginning and ending with one that `ends`
// accepts, no two separators side by side, at most `most` characters.
std::optional<std::string> Problem(std::u32string_view name, bool (*allowed)(char32_t),
                                   bool (*ends)(char32_t), std::size_t most, const char* empty,
                                   const char* characters, const char* tooLong) {
    // The empty test comes first because front() and back() below need a character. Wrong
    // characters outrank length, so an overlong name containing a digit gets the characters
    // message.
    if (name.empty()) return empty;
    if (!std::all_of(name.begin(), name.end(), allowed)) return characters;
    if (name.size() > most) return tooLong;
    if (!ends(name.front()) || !ends(name.back())) return characters;
    for (std::size_t i = 1; i < name.size(); ++i)
        if (IsSeparator(name[i - 1]) && IsSeparator(name[i])) return characters;
    return std::nullopt;
}

bool IsLetterOrDigit(char32_t c) { return IsRussianLetter(c) || IsDigit(c); }

}  // namespace

bool IsRussianLetter(char32_t c) { return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё'; }

bool IsPupilNameCharacter(char32_t c) { return IsRussianLetter(c) || IsSeparator(c); }

bool IsClassNameCharacter(char32_t c) { return IsLetterOrDigit(c) || IsSeparator(c); }

std::u32string TidyName(std::u32string_view text) {
    std::u32string tidy;
    for (char32_t c : text) {
        // Skipping a space after a space leaves at most one at the end, so a single pop_back
        // finishes the job.
        if (c == U' ' && (tidy.empty() || tidy.back() == U' ')) continue;
        tidy += c;
    }
    if (!tidy.empty() && tidy.back() == U' ') tidy.pop_back();
    return tidy;
}

std::u32string Capitalized(std::u32string_view text) {
    std::u32string capitalized(text);
    bool wordStart = true;
    for (char32_t& c : capitalized) {
        // The two alphabets run in parallel 32 code points apart; ё lies outside both ranges and
        // has its own line.
        if (wordStart && c >= U'а' && c <= U'я') c -= U'а' - U'А';
        if (wordStart && c == U'ё') c = U'Ё';
        wordStart = IsSeparator(c) || IsDigit(c);
    }
    return capitalized;
}

std::optional<std::string> PupilNameProblem(std::u32string_view name) {
    return Problem(name, IsPupilNameCharacter, IsRussianLetter, MaxPupilNameChars, "Впишите имя и фамилию.",
                   "Имя пишется русскими буквами, через пробел или дефис.", "Имя длиннее 60 букв.");
}

std::optional<std::string> ClassNameProblem(std::u32string_view name) {
    return Problem(name, IsClassNameCharacter, IsLetterOrDigit, MaxClassNameChars, "Впишите класс.",
                   "Класс пишется цифрами и русскими буквами, например 5Б.", "Класс длиннее 12 знаков.");
}

}  // namespace crossword
