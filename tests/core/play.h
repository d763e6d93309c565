// Helpers that let a test state what the pupil does as text.
#pragma once

#include <string>
#include <string_view>

#include "game.h"

namespace crossword::testing {

// Types each character into the focused cell, as a pupil at the keyboard:
// a key press in that cell, then its release (which runs the check) in the
// cell focused afterwards. '_' stands for a key that is no letter (a space).
// Returns the last completion message shown, if any.
inline std::optional<DialogMessage> Type(Game& game, std::u32string_view keys) {
    std::optional<DialogMessage> shown;
    for (char32_t key : keys) {
        game.EdKeyPress(game.cells().FocusedCell(), key == U'_' ? U' ' : key);
        if (auto message = game.EdKeyUp()) shown = message;
    }
    return shown;
}

// Clicks cell n, then types the keys.
inline std::optional<DialogMessage> TypeAt(Game& game, int n, std::u32string_view keys) {
    game.EdClick(n);
    return Type(game, keys);
}

inline std::string Utf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The letters of cells first..last, '_' for an empty cell.
inline std::string Letters(const Game& game, int first, int last) {
    std::u32string text;
    for (int n = first; n <= last; ++n) {
        const auto& cell = game.cells().cell(n);
        text += cell.empty() ? U'_' : cell.Letter;
    }
    return Utf8(text);
}

}  // namespace crossword::testing
