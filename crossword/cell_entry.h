// The letter cells' events: what a key press, a click or any other change of
// text does to the letters, the colours and CurCell. The window holds the
// input focus; a key press says which cell gets it next.
#pragma once

#include <string_view>

#include "board_layout.h"
#include "play_state.h"
#include "puzzle.h"

namespace crossword {

inline constexpr char32_t BackspaceKey = 8;

// The state at start-up: every cell empty in the default colour, then cell 1
// coloured current and the key cells in the key colour (which wins on cell 1).
PlayState StartOfPlay(const Puzzle& puzzle, const BoardLayout& layout);

// A key producing a character was pressed in cell n: n becomes CurCell and
// is emptied, and an accepted letter then fills it; Backspace and every
// rejected key empty it too. Returns the cell that gets the focus next, n + 1
// or cell 1 after the last, which takes CurrentCellColor unless it is a key
// cell. For an n that is no cell nothing changes and the result is 0.
int EdKeyPress(PlayState& state, int n, char32_t key);

// Cell n was clicked (and so has the focus): empty non-key cells turn white,
// n becomes CurCell and takes CurrentCellColor unless it is a key cell.
void EdClick(PlayState& state, int n);

// The edit control's text of cell n changed by a path other than a typed
// key (Delete, paste, drag and drop, the context menu). The cell keeps the
// first letter of the new text that it accepts, or becomes empty.
void ReplaceText(PlayState& state, int n, std::u32string_view text);

}  // namespace crossword
