#include "answer_check.h"

namespace crossword {

std::optional<DialogMessage> AnswerCheck::prover(const CellBoard& cells) {
    SolvedCount_ = 0;
    for (int r = 1; r <= RowCount; ++r) {
        if (!puzzle_->used(r)) continue;
        auto& picture = pictures_[static_cast<std::size_t>(r - 1)];
        if (cells.RowSpells(r, puzzle_->row(r).Answer)) {
            picture.Visible = true;
            // Row 10's number is two digits wide, so its picture stands further left.
            picture.Left = layout_->NumberLabelLeft[static_cast<std::size_t>(r - 1)] - (r == 10 ? 30 : 20);
            ++SolvedCount_;
        } else {
            picture.Visible = false;
        }
    }
    if (SolvedCount_ != layout_->WordCount) return std::nullopt;
    return DialogMessage{DoneCaption, HintCount_ != 0 ? DoneWithHintsText : DoneText};
}

DialogMessage AnswerCheck::Button1Click(int curCell) {
    ++HintCount_;
    std::u32string_view hint;
    for (int r = 1; r <= RowCount; ++r) {
        const bool afterPrevious = r == 1 || layout_->LastCellOfRow(r - 1) < curCell;
        if (afterPrevious && curCell <= layout_->LastCellOfRow(r)) hint = puzzle_->row(r).Answer;
    }
    return {HintCaption, hint};
}

}  // namespace crossword
