/*
 * Computes the layout before the play state, which is sized from it.
 */
#include "game.h"

namespace crossword {

Game::Game(std::int32_t formWidth, const Puzzle& puzzle)
    : puzzle_(&puzzle),
      layout_(ComputeBoardLayout(puzzle, formWidth)),
      state_(StartOfPlay(puzzle, layout_)) {}

}  // namespace crossword
