/*
 * Checks the rules for a pupil's name and class, and the two helpers that tidy spaces and raise
 * first letters. A problem function returns nothing for good text and otherwise the Russian
 * sentence to show, so the cases compare whole sentences. The helpers return the changed text and
 * judge nothing.
 */
#include <gtest/gtest.h>

#include "pupil_name.h"
#include "utf8.h"

namespace crossword {
namespace {

// The decoded text is dereferenced unchecked, so every name passed here must be valid UTF-8.
std::optional<std::string> NameProblem(std::string_view name) { return PupilNameProblem(*DecodeUtf8(name)); }
std::optional<std::string> ClassProblem(std::string_view name) { return ClassNameProblem(*DecodeUtf8(name)); }

TEST(PupilName, RussianWordsWithSpacesAndHyphens) {
    for (const char* name :
         {"Аня", "Иванова Анна-Мария", "Ёлкин Фёдор", "я", "Салтыков-Щедрин Михаил Евграфович"})
        EXPECT_EQ(NameProblem(name), std::nullopt) << name;
    // Wrong characters and misplaced spaces or hyphens share this one sentence; only an empty or
    // overlong name has its own.
    const std::string characters = "Имя пишется русскими буквами, через пробел или дефис.";
    const struct {
        const char* name;
        std::string problem;
    } cases[] = {
        {"", "Впишите имя и фамилию."}, {"Anna", characters},  {"Анна2", characters},
        {"Аnна", characters},  // a Latin «n» among Cyrillic letters
        {"-Анна", characters},          {"Анна-", characters}, {"Анна  Петрова", characters},
        {"Анна -Петрова", characters},  {"=Анна", characters}, {"Анна\u00A0Петрова", characters},
        {"Анна\u202E", characters},
    };
    for (const auto& c : cases) EXPECT_EQ(NameProblem(c.name), c.problem) << c.name;
    // The limit itself is allowed, one more letter is not. The 60 in the sentence is written out,
    // so it must change along with MaxPupilNameChars.
    EXPECT_EQ(PupilNameProblem(std::u32string(MaxPupilNameChars, U'а')), std::nullopt);
    EXPECT_EQ(PupilNameProblem(std::u32string(MaxPupilNameChars + 1, U'а')), "Имя длиннее 60 букв.");
}

TEST(PupilName, ClassesOfDigitsAndLetters) {
    for (const char* name : {"5Б", "11 А", "10-в", "кружок", "7"})
        EXPECT_EQ(ClassProblem(name), std::nullopt) << name;
    const std::string characters = "Класс пишется цифрами и русскими буквами, например 5Б.";
    EXPECT_EQ(ClassProblem(""), "Впишите класс.");
    for (const char* name : {"5B", "-5Б", "5Б-", "5 -Б", "5/Б", "+5"})
        EXPECT_EQ(ClassProblem(name), characters) << name;
    EXPECT_EQ(ClassProblem("123456789012"), std::nullopt);
    EXPECT_EQ(ClassProblem("1234567890123"), "Класс длиннее 12 знаков.");
}

TEST(PupilName, TidyKeepsOneSpaceBetweenWords) {
    EXPECT_EQ(TidyName(U"  Анна   Петрова  "), U"Анна Петрова");
    EXPECT_EQ(TidyName(U"   "), U"");
    // Spaces around a hyphen stay, though the class check above refuses such text as «5 -Б».
    EXPECT_EQ(TidyName(U"5 - Б"), U"5 - Б");
}

TEST(PupilName, CapitalsBeginTheWordsAsThePadCannotType) {
    EXPECT_EQ(Capitalized(U"иванова анна-мария"), U"Иванова Анна-Мария");
    // Only the first letter of a word is raised and the rest is left alone, so фЁДОР becomes
    // ФЁДОР, not Фёдор.
    EXPECT_EQ(Capitalized(U"ёлкин фЁДОР"), U"Ёлкин ФЁДОР");
    EXPECT_EQ(Capitalized(U"5б"), U"5Б");
    EXPECT_EQ(Capitalized(U"11 а"), U"11 А");
    EXPECT_EQ(Capitalized(U"10-в"), U"10-В");
    EXPECT_EQ(Capitalized(U"кружок"), U"Кружок");
    EXPECT_EQ(Capitalized(U""), U"");
}

}  // namespace
}  // namespace crossword
