/*
 * Compares the letters in the cells with the puzzle's answers and turns the outcome into picture
 * visibility, a solved count and dialog texts. A row's cells are found through the layout's
 * running cell numbers, so state and layout must belong to the same puzzle. The check counts
 * afresh each time, while HintCount carries over from the hint button and selects the completion
 * text.
 */
#include "answer_check.h"

namespace crossword {

std::u32string RowText(const PlayState& state, const BoardLayout& layout, int r) {
    std::u32string text;
    for (int n = layout.LastCellOfRow(r - 1) + 1; n <= layout.LastCellOfRow(r); ++n)
        if (!state.cell(n).empty()) text += state.cell(n).Letter;
    return text;
}

bool RowSpells(const PlayState& state, const BoardLayout& layout, int r, std::u32string_view word) {
    std::size_t matched = 0;
    const int last = layout.LastCellOfRow(r);
    for (int n = layout.LastCellOfRow(r - 1) + 1; n <= last; ++n) {
        const Cell& cell = state.cell(n);
        if (cell.empty()) continue;
        // The size test comes first, so a surplus letter never indexes past the word.
        if (matched == word.size() || word[matched] != cell.Letter) return false;
        ++matched;
    }
    return matched == word.size();
}

std::optional<DialogMessage> prover(PlayState& state, const Puzzle& puzzle, const BoardLayout& layout) {
    state.SolvedCount = 0;
    for (int r = 1; r <= RowCount; ++r) {
        if (!puzzle.used(r)) continue;
        CheckPicture& picture = state.picture(r);
        if (RowSpells(state, layout, r, puzzle.row(r).Answer)) {
            picture.Visible = true;
            picture.Left = CheckPictureLeft(layout, r);
            ++state.SolvedCount;
        } else {
            picture.Visible = false;
        }
    }
    if (state.SolvedCount != layout.WordCount) return std::nullopt;
    return DialogMessage{DoneCaption, state.HintCount != 0 ? DoneWithHintsText : DoneText};
}

int HintedRow(const PlayState& state, const BoardLayout& layout) {
    int hinted = 0;
    for (int r = 1; r <= RowCount; ++r) {
        // With rows of 5 and 4 cells, CurCell 7 gives row 2 (5 < 7 <= 9). A later empty row spans
        // no numbers and cannot match; a number past the last cell leaves 0.
        const bool afterPrevious = r == 1 || layout.LastCellOfRow(r - 1) < state.CurCell;
        if (afterPrevious && state.CurCell <= layout.LastCellOfRow(r)) hinted = r;
    }
    return hinted;
}

DialogMessage Button1Click(PlayState& state, const Puzzle& puzzle, const BoardLayout& layout) {
    ++state.HintCount;
    const int r = HintedRow(state, layout);
    return {HintCaption, r ? puzzle.row(r).Answer : std::u32string_view()};
}

}  // namespace crossword
