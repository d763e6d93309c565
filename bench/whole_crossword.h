// The built-in crossword played as a pupil at the keyboard would, shared by
// the keystroke benchmarks so that both measure the same work.
#pragma once

#include <string>
#include <string_view>

#include "game.h"

namespace crossword::bench {

// Every answer in row order: typed from cell 1, they fill the whole board.
inline std::u32string AllAnswers(const Puzzle& puzzle = BuiltInPuzzle) {
    std::u32string keys;
    for (const auto& row : puzzle.Rows) keys += row.Answer;
    return keys;
}

// One keystroke: a key press in the focused cell, which moves the focus on
// as the window would, then its release, which runs the check. Returns
// whether the release showed the completion message.
inline bool Keystroke(Game& game, int& focused, char32_t key) {
    focused = game.EdKeyPress(focused, key);
    return game.EdKeyUp().has_value();
}

}  // namespace crossword::bench
