// The letter pad for touch screens: its keys in alphabetical rows, and where
// it stands on the form. Sizes are form pixels, as the board's are.
#pragma once

#include <array>
#include <cstdint>

#include "board_layout.h"

namespace crossword {

// A rectangle of form pixels; Right and Bottom lie one past its last pixel.
struct PadBox {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    constexpr std::int32_t Right() const { return Left + Width; }
    constexpr std::int32_t Bottom() const { return Top + Height; }
    constexpr bool Overlaps(const PadBox& o) const {
        return Left < o.Right() && o.Left < Right() && Top < o.Bottom() && o.Top < Bottom();
    }
    bool operator==(const PadBox&) const = default;
};

struct PadKey {
    char32_t Key = 0;  // a letter а..я, or BackspaceKey for the erase key
    PadBox Place;      // within the pad
};

// A fingertip's size on a projected board; 1-pixel gaps, as between the board's cells.
inline constexpr std::int32_t PadKeySize = 40;
inline constexpr std::int32_t PadKeyPitch = 41;
inline constexpr int PadLettersPerRow = 16;
inline constexpr int PadKeyCount = 33;  // the 32 letters and the erase key
// The frame: a border all round, and a handle at the left to drag the pad by.
inline constexpr std::int32_t PadBorder = 3;
inline constexpr std::int32_t PadHandleWidth = 18;

inline constexpr std::int32_t PadWidth =
    PadBorder + PadHandleWidth + PadKeyPitch * PadLettersPerRow + PadKeySize + PadBorder;
inline constexpr std::int32_t PadHeight = PadBorder + PadKeyPitch + PadKeySize + PadBorder;

// а..п in the top row and р..я below, as a school alphabet strip shows them;
// the erase key to their right, as high as both rows. Letters first, in
// alphabetical order, then the erase key.
std::array<PadKey, PadKeyCount> LetterPadKeys();

// The pad of the name screen: the letters and the erase key as on the
// letter pad, and a third row of «ё», the digits, «-» and a space key four
// keys wide, for a pupil's name and class; the erase key as high as all three.
inline constexpr int NamePadKeyCount = PadKeyCount + 13;
inline constexpr std::int32_t NamePadHeight = PadBorder + 2 * PadKeyPitch + PadKeySize + PadBorder;
std::array<PadKey, NamePadKeyCount> NamePadKeys();

// The pad at start: under the last clue line, at the form's left edge. Every
// board's rows stand above the clue lines, and so above the pad.
inline constexpr PadBox LetterPadStart{4, ClueLineTop(RowCount) + ClueLineHeight + 1, PadWidth, PadHeight};

// With the pad shown, «подсказка» moves right, between the pad and «закрыть».
inline constexpr std::int32_t HintButtonLeftBesidePad = 736;

// The pad moved as far towards its box as it stays on a form of that size;
// on a form smaller than the pad it stands at the form's top-left corner.
PadBox KeepPadInside(const PadBox& pad, std::int32_t formWidth, std::int32_t formHeight);

}  // namespace crossword
