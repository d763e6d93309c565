/*
 * Converts between UTF-8 bytes and UTF-32 text. DecodeFirstUtf8 holds all the rules of
 * well-formedness, and both whole-text decoders step through their input with it: the strict one
 * gives up at the first bad sequence, the lossy one puts a replacement character and goes on.
 */
#include "utf8.h"

namespace crossword {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::optional<Utf8Character> DecodeFirstUtf8(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;  // the smallest code point of that length: below it the form is overlong
    if (lead < 0x80) {
        length = 1, c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // Must precede the loop, which reads length bytes: a character cut off by the end of the input
    // is refused here.
    if (bytes.size() < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[k]);
        if (!IsContinuation(b)) return std::nullopt;
        // Each continuation byte adds six bits: D0 96 gives 0x10, then 0x10 << 6 | 0x16 = U+0416,
        // «Ж».
        c = (c << 6) | (b & 0x3F);
    }
    // C0 80 would give 0, below the 0x80 that two bytes must reach, and ED A0 80 the surrogate
    // U+D800.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return Utf8Character{c, length};
}

std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto c = DecodeFirstUtf8(bytes);
        if (!c) return std::nullopt;
        text += c->Code;
        bytes.remove_prefix(c->Length);
    }
    return text;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    // Code points are not checked: a surrogate would come out as three bytes that DecodeFirstUtf8
    // refuses.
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

std::u32string DecodeUtf8Lossy(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto c = DecodeFirstUtf8(bytes);
        text += c ? c->Code : U'\uFFFD';
        // One byte at a time after a failure, so a good character right behind a bad byte is kept:
        // E2 28 gives U+FFFD and «(».
        bytes.remove_prefix(c ? c->Length : 1);
    }
    return text;
}

}  // namespace crossword
