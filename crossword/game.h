// One game of the crossword: the puzzle, its board layout and the play
// state, with the events a window sends. A window shows what the state says
// and holds the input focus itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "answer_check.h"
#include "board_layout.h"
#include "cell_entry.h"
#include "play_state.h"
#include "puzzle.h"

namespace crossword {

class Game {
public:
    // The puzzle must outlive the game.
    explicit Game(std::int32_t formWidth, const Puzzle& puzzle = BuiltInPuzzle);

    const Puzzle& puzzle() const { return *puzzle_; }
    const BoardLayout& layout() const { return layout_; }
    const PlayState& state() const { return state_; }

    bool IsKeyCell(int cell) const { return crossword::IsKeyCell(*puzzle_, layout_, cell); }
    std::u32string RowText(int r) const { return crossword::RowText(state_, layout_, r); }

    // Returns the cell that gets the focus next (see cell_entry.h).
    int EdKeyPress(int cell, char32_t key) { return crossword::EdKeyPress(state_, cell, key); }
    // A key was released while a cell had the focus: the check runs; the
    // completion message, if any, is for the window to show.
    std::optional<DialogMessage> EdKeyUp() { return prover(state_, *puzzle_, layout_); }
    void EdClick(int cell) { crossword::EdClick(state_, cell); }
    DialogMessage Button1Click() { return crossword::Button1Click(state_, *puzzle_, layout_); }
    void ReplaceText(int cell, std::u32string_view text) { crossword::ReplaceText(state_, cell, text); }

private:
    const Puzzle* puzzle_;
    BoardLayout layout_;
    PlayState state_;
};

}  // namespace crossword
