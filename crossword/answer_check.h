// The answer check after every key release, the check pictures, the
// completion message and the hint.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "board_layout.h"
#include "cell_entry.h"
#include "puzzle.h"

namespace crossword {

inline constexpr std::u32string_view HintCaption = U"Подсказка";
inline constexpr std::u32string_view DoneCaption = U"Готово!";
inline constexpr std::u32string_view DoneText = U"Отлично!";
inline constexpr std::u32string_view DoneWithHintsText = U"С подсказкой и я бы сумел!";

// What the message dialog shows: its caption and its message.
struct DialogMessage {
    std::u32string_view Caption;
    std::u32string_view Text;

    bool operator==(const DialogMessage&) const = default;
};

inline constexpr std::int32_t DesignPictureLeft = 104;

class AnswerCheck {
public:
    AnswerCheck(const Puzzle& puzzle, const BoardLayout& layout) : puzzle_(&puzzle), layout_(&layout) {}

    // Marks each used row solved or not; returns the completion message when
    // every used row is solved, and nothing otherwise.
    std::optional<DialogMessage> prover(const CellBoard& cells);
    // The hint for the row of curCell (0 counts as row 1); counts the request.
    DialogMessage Button1Click(int curCell);

    std::int32_t SolvedCount() const { return SolvedCount_; }
    std::int32_t HintCount() const { return HintCount_; }
    bool PictureVisible(int r) const { return pictures_[static_cast<std::size_t>(r - 1)].Visible; }
    // A hidden picture keeps the left edge it had.
    std::int32_t PictureLeft(int r) const { return pictures_[static_cast<std::size_t>(r - 1)].Left; }

private:
    struct Picture {
        bool Visible = false;
        std::int32_t Left = DesignPictureLeft;
    };

    const Puzzle* puzzle_;
    const BoardLayout* layout_;
    std::array<Picture, RowCount> pictures_{};
    std::int32_t SolvedCount_ = 0;
    std::int32_t HintCount_ = 0;
};

}  // namespace crossword
