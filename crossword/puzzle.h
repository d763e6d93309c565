// The built-in crossword and the rules every crossword must satisfy.
//
// Text is UTF-32 throughout the core: one char32_t per letter, so a length is
// a number of cells and comparisons are exact.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace crossword {

inline constexpr int RowCount = 10;   // ten row slots, each with its own labels
inline constexpr int MaxCells = 150;  // capacity of the cell array

// One row across. An empty Answer means the row is not used: no cells, never
// checked, not counted towards completion.
struct TCrosswordRow {
    std::u32string_view Answer;
    std::u32string_view Clue;  // empty: no clue line and no number label
    std::int32_t Offset = 0;   // empty board columns before the first cell
};

struct Puzzle {
    std::u32string_view Title;
    std::array<TCrosswordRow, RowCount> Rows;  // row r (1-based) is Rows[r - 1]
    std::int32_t KeyColumn = 1;                // 1-based board column of the keyword

    constexpr const TCrosswordRow& row(int r) const { return Rows[static_cast<std::size_t>(r - 1)]; }
    constexpr bool used(int r) const { return !row(r).Answer.empty(); }
    // The key cell of row r, 1-based within the row.
    constexpr std::int32_t keyCellInRow(int r) const { return KeyColumn - row(r).Offset; }
};

// The letters a cell accepts: а..я, the 32 lowercase Cyrillic letters without ё.
constexpr bool IsEntryLetter(char32_t c) { return c >= U'а' && c <= U'я'; }

// The rules every crossword must satisfy. One set, checked by static_assert
// for a crossword built in and at run time for one read from a file.
enum class Rule {
    KeyCellInsideWord,  // a used row's key cell lies inside its word
    HasUsedRow,         // at least one row is used, so that cell 1 exists
    FitsCellCapacity,   // at most MaxCells cells in all rows together
    AnswerTypable,      // a letter outside а..я could never be typed, so its row could never be solved
    OffsetNonNegative,
};

struct RuleBreak {
    Rule Broken;
    int Row = 0;             // 1..RowCount; 0 for a rule of the whole crossword
    std::size_t Letter = 0;  // AnswerTypable: index of the letter in the answer
};

// Calls report(RuleBreak) for every break, row by row, then the whole-crossword rules.
template <class Report>
constexpr void CheckRules(const Puzzle& p, Report report) {
    std::size_t cells = 0;
    bool anyUsed = false;
    for (int r = 1; r <= RowCount; ++r) {
        const auto& row = p.row(r);
        cells += row.Answer.size();
        anyUsed = anyUsed || p.used(r);
        if (p.used(r)) {
            const auto k = p.keyCellInRow(r);
            if (k < 1 || k > static_cast<std::int32_t>(row.Answer.size()))
                report(RuleBreak{Rule::KeyCellInsideWord, r});
        }
        if (row.Offset < 0) report(RuleBreak{Rule::OffsetNonNegative, r});
        for (std::size_t i = 0; i < row.Answer.size(); ++i)
            if (!IsEntryLetter(row.Answer[i])) report(RuleBreak{Rule::AnswerTypable, r, i});
    }
    if (!anyUsed) report(RuleBreak{Rule::HasUsedRow});
    if (cells > MaxCells) report(RuleBreak{Rule::FitsCellCapacity});
}

constexpr bool Satisfies(const Puzzle& p, Rule rule) {
    bool kept = true;
    CheckRules(p, [&](const RuleBreak& b) { kept = kept && b.Broken != rule; });
    return kept;
}

constexpr bool KeyCellsInsideWords(const Puzzle& p) { return Satisfies(p, Rule::KeyCellInsideWord); }
constexpr bool HasUsedRow(const Puzzle& p) { return Satisfies(p, Rule::HasUsedRow); }
constexpr bool FitsCellCapacity(const Puzzle& p) { return Satisfies(p, Rule::FitsCellCapacity); }
constexpr bool AnswersAreTypable(const Puzzle& p) { return Satisfies(p, Rule::AnswerTypable); }
constexpr bool OffsetsNonNegative(const Puzzle& p) { return Satisfies(p, Rule::OffsetNonNegative); }

constexpr bool IsWellFormed(const Puzzle& p) {
    bool kept = true;
    CheckRules(p, [&](const RuleBreak&) { kept = false; });
    return kept;
}

inline constexpr std::u32string_view PuzzleTitle = U"Кроссворд \"  Зелмарит\"";
inline constexpr std::int32_t KeyColumn = 9;

inline constexpr std::array<TCrosswordRow, RowCount> Rows{{
    {U"пифагор", U"Математик древности.", 4},
    {U"биссектриса", U"Луч, делящий угол пополам.", 0},
    {U"тупоугольный", U"Вид треугольника (по углам). .", 6},
    {U"сторона", U"Элемент треугольника.", 6},
    {U"катет", U"Сторона прямоугольного треугольника.", 6},
    {U"вершина", U"Элемент треугольника.", 7},
    {U"медиана", U"Отрезок, соединяющий вершину треугольника с серединой противоположной стороны.", 3},
    {U"угол", U"Элемент треугольника.", 8},
    {U"отрезок", U"Часть прямой.", 4},
    {U"высота", U"Отрезок в треугольнике.", 3},
}};

inline constexpr Puzzle BuiltInPuzzle{PuzzleTitle, Rows, KeyColumn};

static_assert(KeyCellsInsideWords(BuiltInPuzzle), "every used row's key cell must lie inside its word");
static_assert(HasUsedRow(BuiltInPuzzle), "at least one row must be used, so that cell 1 exists");
static_assert(FitsCellCapacity(BuiltInPuzzle), "at most 150 cells in all rows together");
static_assert(AnswersAreTypable(BuiltInPuzzle), "answers may only use the letters а..я");
static_assert(OffsetsNonNegative(BuiltInPuzzle), "row offsets must not be negative");

}  // namespace crossword
