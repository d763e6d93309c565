#include "visible_text.h"

#include <cstdio>

#include "utf8.h"

namespace crossword {

namespace {

struct Range {
    char32_t First, Last;
};

// Characters that show nothing of their own, or change the text around them.
constexpr Range InvisibleRanges[] = {
    {0x0000, 0x001F},     // C0 control characters, tab and ESC among them
    {0x007F, 0x009F},     // DEL and the C1 control characters (CSI is U+009B)
    {0x00AD, 0x00AD},     // soft hyphen
    {0x034F, 0x034F},     // combining grapheme joiner
    {0x061C, 0x061C},     // Arabic letter mark
    {0x115F, 0x1160},     // Hangul fillers
    {0x17B4, 0x17B5},     // Khmer inherent vowels
    {0x180B, 0x180F},     // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},     // zero-width space and joiners, direction marks
    {0x2028, 0x202E},     // line and paragraph separators, direction embeddings and overrides
    {0x2060, 0x206F},     // word joiner, invisible operators, direction isolates
    {0x3164, 0x3164},     // Hangul filler
    {0xE000, 0xF8FF},     // private use
    {0xFDD0, 0xFDEF},     // non-characters
    {0xFE00, 0xFE0F},     // variation selectors
    {0xFEFF, 0xFEFF},     // zero-width no-break space, the byte-order mark
    {0xFFA0, 0xFFA0},     // halfwidth Hangul filler
    {0xFFF9, 0xFFFB},     // interlinear annotation controls
    {0x1BCA0, 0x1BCA3},   // shorthand format controls
    {0x1D173, 0x1D17A},   // musical format controls
    {0xE0000, 0xE0FFF},   // tags and variation selectors
    {0xF0000, 0x10FFFF},  // private use planes
};

}  // namespace

bool IsInvisible(char32_t c) {
    if ((c & 0xFFFE) == 0xFFFE) return true;  // U+FFFE, U+FFFF and their like in every plane
    for (const Range& r : InvisibleRanges)
        if (c >= r.First && c <= r.Last) return true;
    return false;
}

std::string CodeOf(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

std::string VisibleText(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text)
        out += IsInvisible(c) ? "<" + CodeOf(c) + ">" : EncodeUtf8(std::u32string_view(&c, 1));
    return out;
}

std::string Excerpt(std::u32string_view text) {
    if (text.size() <= ExcerptLength) return VisibleText(text);
    return VisibleText(text.substr(0, ExcerptLength - 1)) + "…";
}

std::string VisibleName(std::string_view bytes) {
    std::string out;
    while (!bytes.empty()) {
        if (const auto c = DecodeFirstUtf8(bytes)) {
            out += VisibleText(std::u32string_view(&c->Code, 1));
            bytes.remove_prefix(c->Length);
        } else {
            char byte[8];
            std::snprintf(byte, sizeof byte, "<0x%02X>", static_cast<unsigned char>(bytes[0]));
            out += byte;
            bytes.remove_prefix(1);
        }
    }
    return out;
}

}  // namespace crossword
