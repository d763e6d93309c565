// crossword::Game with its rules checked after every event: the letters,
// colours, CurCell, check pictures, hints and completion message are
// compared with what the harness works out on its own from the events so
// far. The harness holds the focus as the window does. The first rule
// broken is printed and the process aborts, for libFuzzer to keep the input.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game.h"

namespace crossword::fuzz {

class CheckedGame {
public:
    // Checks the fresh game.
    CheckedGame(std::int32_t formWidth, const Puzzle& puzzle);

    // The focused cell; 0 while no cell has the focus.
    int FocusedCell() const { return focused_; }

    void FormActivate() { focused_ = 1; }
    void EdKeyPress(int cell, char32_t key);
    void EdKeyUp();
    void EdClick(int cell);
    void Button1Click();
    // The focus reaches a cell by other means (Tab, the return from a
    // dialog), or leaves the cells (0): the game is not told.
    void FocusCell(int cell) { focused_ = IsCell(cell) ? cell : focused_; }
    void FocusLeftCells() { focused_ = 0; }
    void ReplaceText(int cell, std::u32string_view text);

private:
    bool IsCell(int n) const { return n >= 1 && n <= cellCount_; }
    int RowOf(int n) const { return rowOf_[static_cast<std::size_t>(n - 1)]; }
    bool IsKeyCell(int n) const { return keyCell_[static_cast<std::size_t>(RowOf(n) - 1)] == n; }
    bool RowSpellsItsAnswer(int r) const;

    // What holds whatever the last event was.
    void CheckRules() const;
    // The letters, colours, CurCell and hints are those expected; the check's
    // results, which only a key release changes, are left to CheckRules.
    void CheckProgress(const PlayState& expected) const;

    const Puzzle& puzzle_;
    Game game_;
    int focused_ = 0;
    // Worked out from the puzzle alone, not from the game's layout.
    std::array<int, RowCount> firstCell_{};
    int cellCount_ = 0;
    std::vector<int> rowOf_;               // per cell
    std::array<int, RowCount> keyCell_{};  // per row; 0 when unused
    // What the game must show, from the events so far.
    std::array<bool, RowCount> solved_{};  // as of the last key release
    std::array<bool, RowCount> everSolved_{};
};

}  // namespace crossword::fuzz
