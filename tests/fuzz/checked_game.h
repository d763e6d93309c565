// crossword::Game with its rules checked after every event: the letters,
// colours, focus, check pictures, hints and completion message are compared
// with what the harness works out on its own from the events so far. The
// first rule broken is printed and the process aborts, for libFuzzer to keep
// the input.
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

    int FocusedCell() const { return game_.cells().FocusedCell(); }

    void FormActivate();
    void EdKeyPress(int cell, char32_t key);
    void EdKeyUp();
    void EdClick(int cell);
    void Button1Click();
    void FocusCell(int cell);
    void FocusLeftCells();
    void ReplaceText(int cell, std::u32string_view text);

private:
    struct Snapshot {
        std::vector<Cell> cells;
        int curCell = 0;
        int focused = 0;
    };
    Snapshot Take() const;

    bool IsCell(int n) const { return n >= 1 && n <= cellCount_; }
    int RowOf(int n) const { return rowOf_[static_cast<std::size_t>(n - 1)]; }
    bool IsKeyCell(int n) const { return keyCell_[static_cast<std::size_t>(RowOf(n) - 1)] == n; }
    bool RowSpellsItsAnswer(int r) const;

    // What holds whatever the last event was.
    void CheckRules() const;
    // Letters, colours, CurCell and the focus are as before, except the
    // letter of letterCell and the colour of colourCell (0: none).
    void CheckUnchanged(const Snapshot& before, int letterCell = 0, int colourCell = 0) const;

    const Puzzle& puzzle_;
    Game game_;
    // Worked out from the puzzle alone, not from the game's layout.
    std::array<int, RowCount> firstCell_{};
    int cellCount_ = 0;
    std::vector<int> rowOf_;               // per cell
    std::array<int, RowCount> keyCell_{};  // per row; 0 when unused
    // What the game must show, from the events so far.
    int hints_ = 0;
    std::array<bool, RowCount> solved_{};  // as of the last key release
    std::array<bool, RowCount> everSolved_{};
};

}  // namespace crossword::fuzz
