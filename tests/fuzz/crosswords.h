// The crosswords the fuzzer plays: the built-in one and a few well-formed
// others whose layouts reach the edges the built-in one does not.
#pragma once

#include <array>

#include "puzzle.h"

namespace crossword::fuzz {

// Unused rows between used ones (one with a clue), cell 1 a key cell, a
// one-letter row and a used row 10.
inline constexpr Puzzle WithGaps{U"t",
                                 {{{U"", U"Пустая строка с подсказкой.", 0},
                                   {U"вектор", U"Направленный отрезок.", 2},
                                   {U"угол", U"Элемент треугольника.", 0},
                                   {U"я", U"Буква.", 2},
                                   {U"", U"", 0},
                                   {U"радиус", U"", 1},
                                   {U"хорда", U"Отрезок между точками окружности.", 2},
                                   {U"", U"", 0},
                                   {U"ось", U"Прямая симметрии.", 0},
                                   {U"луч", U"Часть прямой.", 1}}},
                                 3};

inline constexpr Puzzle OneLetter{U"t", {{{U"а", U"Буква.", 0}}}, 1};

// Row 1 unused, so a hint before any click names no word; the key cell is the last cell.
inline constexpr Puzzle LastRowOnly = [] {
    Puzzle p{U"t", {}, 5};
    p.Rows[9] = {U"точка", U"Не имеет размеров.", 0};
    return p;
}();

// Every row as long as it can be: all 150 cells.
inline constexpr Puzzle FullBoard = [] {
    Puzzle p{U"t", {}, 15};
    for (int i = 0; i < RowCount; ++i)
        p.Rows[static_cast<std::size_t>(i)] = {U"параллелограммы", U"Фигуры.", i};
    return p;
}();

static_assert(IsWellFormed(WithGaps) && IsWellFormed(OneLetter) && IsWellFormed(LastRowOnly) &&
              IsWellFormed(FullBoard));

inline constexpr std::array<const Puzzle*, 5> Crosswords{&BuiltInPuzzle, &WithGaps, &OneLetter, &LastRowOnly,
                                                         &FullBoard};

}  // namespace crossword::fuzz
