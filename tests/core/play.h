// Helpers that let a test state what the pupil does as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game.h"
#include "utf8.h"

namespace crossword::testing {

// A pupil at the window, which holds the focus: the helper keeps it as the
// window does, where the game says after a key press and on a clicked cell.
class Pupil {
public:
    explicit Pupil(Game& game) : game_(game) {}

    int Focused() const { return focused_; }

    // The window's first activation puts the focus on cell 1.
    void Activate() { focused_ = 1; }

    void Click(int n) {
        game_.EdClick(n);
        focused_ = n;
    }

    // Types each character into the focused cell: a key press in that cell,
    // then its release (which runs the check) in the cell focused afterwards.
    // '_' stands for a key that is no letter (a space). Returns the last
    // completion message shown, if any.
    std::optional<DialogMessage> Type(std::u32string_view keys) {
        std::optional<DialogMessage> shown;
        for (char32_t key : keys) {
            if (const int next = game_.EdKeyPress(focused_, key == U'_' ? U' ' : key)) focused_ = next;
            if (auto message = game_.EdKeyUp()) shown = message;
        }
        return shown;
    }

    // Clicks cell n, then types the keys.
    std::optional<DialogMessage> TypeAt(int n, std::u32string_view keys) {
        Click(n);
        return Type(keys);
    }

private:
    Game& game_;
    int focused_ = 0;
};

// The first cell of row r.
inline int FirstCell(const Game& game, int r) { return game.layout().LastCellOfRow(r - 1) + 1; }

inline std::string Utf8(std::u32string_view text) { return EncodeUtf8(text); }

// The letters of cells first..last, '_' for an empty cell.
inline std::string Letters(const PlayState& state, int first, int last) {
    std::u32string text;
    for (int n = first; n <= last; ++n) text += state.cell(n).empty() ? U'_' : state.cell(n).Letter;
    return Utf8(text);
}

// A state with the letters written from cell first on, '_' for an empty cell.
inline PlayState WithLetters(PlayState state, int first, std::u32string_view letters) {
    for (char32_t c : letters) state.cell(first++).Letter = c == U'_' ? 0 : c;
    return state;
}

}  // namespace crossword::testing
