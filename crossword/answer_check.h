// The answer check after every key release, the check pictures, the
// completion message and the hint.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board_layout.h"
#include "play_state.h"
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

// The row's cell letters joined in order; empty cells contribute nothing.
std::u32string RowText(const PlayState& state, const BoardLayout& layout, int r);
// RowText(r) == word, without building the text: the check runs after every key release.
bool RowSpells(const PlayState& state, const BoardLayout& layout, int r, std::u32string_view word);

// Marks each used row solved or not, with its picture, and counts them;
// returns the completion message when every used row is solved, and
// nothing otherwise.
std::optional<DialogMessage> prover(PlayState& state, const Puzzle& puzzle, const BoardLayout& layout);

// The row whose answer the hint shows: the row of CurCell (0 counts as row 1).
int HintedRow(const PlayState& state, const BoardLayout& layout);

// The hint for the row of CurCell (0 counts as row 1); counts the request.
DialogMessage Button1Click(PlayState& state, const Puzzle& puzzle, const BoardLayout& layout);

}  // namespace crossword
