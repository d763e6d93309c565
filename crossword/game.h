// One game of the crossword: the board layout, the cells and the check,
// driven by the events a window sends. A window shows what it exposes.
#pragma once

#include <optional>
#include <string_view>

#include "answer_check.h"
#include "board_layout.h"
#include "cell_entry.h"
#include "puzzle.h"

namespace crossword {

class Game {
public:
    // The puzzle must outlive the game.
    explicit Game(std::int32_t formWidth, const Puzzle& puzzle = BuiltInPuzzle);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Puzzle& puzzle() const { return *puzzle_; }
    const BoardLayout& layout() const { return layout_; }
    const CellBoard& cells() const { return cells_; }
    const AnswerCheck& check() const { return check_; }

    void FormActivate() { cells_.FormActivate(); }
    void EdKeyPress(int cell, char32_t key) { cells_.EdKeyPress(cell, key); }
    // A key was released while a cell had the focus: the check runs; the
    // completion message, if any, is for the window to show.
    std::optional<DialogMessage> EdKeyUp() { return check_.prover(cells_); }
    void EdClick(int cell) { cells_.EdClick(cell); }
    DialogMessage Button1Click() { return check_.Button1Click(cells_.CurCell()); }

    void FocusCell(int cell) { cells_.FocusCell(cell); }
    void FocusLeftCells() { cells_.FocusLeftCells(); }
    void ReplaceText(int cell, std::u32string_view text) { cells_.ReplaceText(cell, text); }

private:
    const Puzzle* puzzle_;
    BoardLayout layout_;
    CellBoard cells_;
    AnswerCheck check_;
};

}  // namespace crossword
