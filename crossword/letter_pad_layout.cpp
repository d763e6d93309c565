/*
 * Computes the keys' places within the two pads and keeps a pad on its form. The name pad is built
 * from the letter pad's keys, so both show the letters at the same places.
 */
#include "letter_pad_layout.h"

#include <algorithm>

#include "cell_entry.h"

namespace crossword {

std::array<PadKey, PadKeyCount> LetterPadKeys() {
    std::array<PadKey, PadKeyCount> keys{};
    constexpr std::int32_t left = PadBorder + PadHandleWidth, top = PadBorder;
    for (int i = 0; i < 2 * PadLettersPerRow; ++i) {
        const int row = i / PadLettersPerRow, column = i % PadLettersPerRow;
        keys[static_cast<std::size_t>(i)] = {
            static_cast<char32_t>(U'а' + i),
            {left + PadKeyPitch * column, top + PadKeyPitch * row, PadKeySize, PadKeySize}};
    }
    keys.back() = {BackspaceKey,
                   {left + PadKeyPitch * PadLettersPerRow, top, PadKeySize, PadKeyPitch + PadKeySize}};
    return keys;
}

std::array<PadKey, NamePadKeyCount> NamePadKeys() {
    std::array<PadKey, NamePadKeyCount> keys{};
    const auto letters = LetterPadKeys();
    std::copy(letters.begin(), letters.end() - 1, keys.begin());
    constexpr std::int32_t left = PadBorder + PadHandleWidth, top = PadBorder + 2 * PadKeyPitch;
    // The third row starts in the slot of the erase key not copied: its 13 keys take 32..44, and
    // the taller erase key 45.
    std::size_t i = PadKeyCount - 1;
    const auto key = [&](char32_t c, int column, int width) {
        // A wide key also covers the gaps it spans: four columns make 41 * 4 - 1 = 163 pixels.
        keys[i++] = {c, {left + PadKeyPitch * column, top, PadKeyPitch * width - 1, PadKeySize}};
    };
    key(U'ё', 0, 1);
    for (int digit = 0; digit < 10; ++digit) key(static_cast<char32_t>(U'0' + digit), 1 + digit, 1);
    key(U'-', 11, 1);
    key(U' ', 12, 4);
    keys[i] = {BackspaceKey,
               {left + PadKeyPitch * PadLettersPerRow, PadBorder, PadKeySize, 2 * PadKeyPitch + PadKeySize}};
    return keys;
}

PadBox KeepPadInside(const PadBox& pad, std::int32_t formWidth, std::int32_t formHeight) {
    PadBox kept = pad;
    // The max comes last, so a form narrower than the pad gives 0: at width 500 the limit is 500 -
    // 720 = -220.
    kept.Left = std::max(0, std::min(pad.Left, formWidth - pad.Width));
    kept.Top = std::max(0, std::min(pad.Top, formHeight - pad.Height));
    return kept;
}

}  // namespace crossword
