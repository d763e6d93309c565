// What a pupil may give as their name and class on the name screen, and
// what a record may hold as them: Russian letters, with spaces and hyphens
// between the words of a name («Анна-Мария Петрова»), and digits too in a
// class («5Б», «11 А», «кружок»). Nothing that a table, a spreadsheet or a
// terminal would take for anything but a name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace crossword {

inline constexpr std::size_t MaxPupilNameChars = 60;
inline constexpr std::size_t MaxClassNameChars = 12;

// А..Я, Ё, а..я, ё.
bool IsRussianLetter(char32_t c);
// What the name's field takes as typed: a Russian letter, a space, a hyphen.
bool IsPupilNameCharacter(char32_t c);
// What the class's field takes as typed: a Russian letter, a digit, a space, a hyphen.
bool IsClassNameCharacter(char32_t c);

// The text as it is kept: without spaces at its ends, runs of spaces as one.
std::u32string TidyName(std::u32string_view text);

// The first letter of each word in capitals: at the start, after a space, a
// hyphen or a digit («иванова анна-мария» → «Иванова Анна-Мария», «5б» →
// «5Б»), as pupils typing on the letter pad, which has no capitals, mean it.
std::u32string Capitalized(std::u32string_view text);

// Nothing when the tidy name is one, else why not, in Russian, for the
// pupil to read («Впишите имя.»): it must hold only IsPupilNameCharacter,
// begin and end with a letter, have no two spaces or hyphens side by side
// and be at most MaxPupilNameChars long.
std::optional<std::string> PupilNameProblem(std::u32string_view name);

// The same for a class: IsClassNameCharacter, beginning and ending with a
// letter or a digit, at most MaxClassNameChars.
std::optional<std::string> ClassNameProblem(std::u32string_view name);

}  // namespace crossword
