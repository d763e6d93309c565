// Turns the fuzzer's bytes into the events a window sends to crossword::Game.
//
// The input is a header and a list of events:
//   byte 0      the crossword: (byte - '0') mod the number of crosswords, so "0" is the built-in one
//   byte 1      the window width: 1020 + 4 * (signed)(byte - '0'), so "0" is 1020
//   then events, chosen by their first byte:
//     'p' KEY       key press in the focused cell
//     'P' CELL KEY  key press in cell CELL
//     'u'           key release (the check runs)
//     'c' CELL      click
//     'h'           the hint button
//     'f' CELL      the focus reaches CELL by other means
//     'l'           the focus leaves the cells
//     'a'           first activation of the window
//     'r' CELL N KEY...  the text of CELL replaced by N mod 8 characters
//     a byte >= 0x80 starts a KEY, any other byte is that character:
//                   typed in the focused cell, a press and then its release
// A KEY is read as UTF-8 without validation, so overlong, surrogate and
// five- or six-byte forms give any value up to 0x7FFFFFFF; 0xFE or 0xFF is
// followed by the value as 4 bytes, little-endian. A CELL is one byte,
// 0..254, or 0xFF followed by a 4-byte little-endian int. Past the end every
// byte reads as 0, so the last event always completes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace crossword::fuzz {

// A key typed in the focused cell: its press, then its release.
struct TypeKey {
    char32_t key;
};
struct PressFocused {
    char32_t key;
};
struct PressInCell {
    int cell;
    char32_t key;
};
struct Release {};
struct Click {
    int cell;
};
struct Hint {};
struct FocusCell {
    int cell;
};
struct FocusLeaves {};
struct Activate {};
struct ReplaceText {
    int cell;
    std::u32string text;
};

using Event = std::variant<TypeKey, PressFocused, PressInCell, Release, Click, Hint, FocusCell, FocusLeaves,
                           Activate, ReplaceText>;

class EventStream {
public:
    EventStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return pos_ >= size_; }
    std::uint8_t Byte() { return AtEnd() ? 0 : data_[pos_++]; }

    std::uint32_t Raw32() {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 32; shift += 8) v |= static_cast<std::uint32_t>(Byte()) << shift;
        return v;
    }

    int Cell() {
        const std::uint8_t b = Byte();
        return b == 0xFF ? static_cast<int>(static_cast<std::int32_t>(Raw32())) : b;
    }

    char32_t Key() { return KeyStartingWith(Byte()); }

    Event Next() {
        const std::uint8_t op = Byte();
        switch (op) {
            case 'p':
                return PressFocused{Key()};
            case 'P': {
                const int cell = Cell();
                return PressInCell{cell, Key()};
            }
            case 'u':
                return Release{};
            case 'c':
                return Click{Cell()};
            case 'h':
                return Hint{};
            case 'f':
                return FocusCell{Cell()};
            case 'l':
                return FocusLeaves{};
            case 'a':
                return Activate{};
            case 'r': {
                ReplaceText replace{Cell(), {}};
                for (int n = Byte() % 8; n > 0; --n) replace.text += Key();
                return replace;
            }
            default:
                return TypeKey{KeyStartingWith(op)};
        }
    }

private:
    // Continuation bytes after a UTF-8 lead byte, the old five- and six-byte
    // forms included; below 0xC0 (ASCII, or a stray continuation byte) a byte
    // stands for itself.
    static constexpr int ContinuationBytes(std::uint8_t lead) {
        return lead >= 0xFC   ? 5
               : lead >= 0xF8 ? 4
               : lead >= 0xF0 ? 3
               : lead >= 0xE0 ? 2
               : lead >= 0xC0 ? 1
                              : 0;
    }

    char32_t KeyStartingWith(std::uint8_t lead) {
        if (lead >= 0xFE) return static_cast<char32_t>(Raw32());
        const int more = ContinuationBytes(lead);
        std::uint32_t v = more == 0 ? lead : lead & (0x3Fu >> more);
        for (int i = 0; i < more; ++i) v = (v << 6) | (Byte() & 0x3Fu);
        return static_cast<char32_t>(v);
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace crossword::fuzz
