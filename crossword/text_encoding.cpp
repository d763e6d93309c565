#include "text_encoding.h"

#include <algorithm>
#include <cstddef>

#include "utf8.h"

namespace crossword {

namespace {

TextEncoding Utf16ByZeroBytes(std::string_view bytes) {
    // In UTF-16 every character below U+0100 has a zero byte: the second of
    // its two in little-endian order, the first in big-endian.
    std::size_t zeros[2] = {0, 0};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0') ++zeros[i % 2];
    const std::size_t pairs = bytes.size() / 2, more = zeros[0] > zeros[1] ? zeros[0] : zeros[1],
                      fewer = zeros[0] > zeros[1] ? zeros[1] : zeros[0];
    // "title:", the digits, full stops, spaces and "|" alone are an eighth of
    // a crossword file; text with a stray zero byte has them on both sides.
    if (pairs == 0 || more * 8 < pairs || fewer * 10 > more) return TextEncoding::Utf8;
    return TextEncoding::Utf16;
}

bool IsWindows1251Letter(unsigned char b) { return b >= 0xC0 || b == 0xA8 || b == 0xB8; }
bool IsWindows1251Lowercase(unsigned char b) { return b >= 0xE0 || b == 0xB8; }

// Dashes, quotation marks, the ellipsis, «№», the no-break space and the
// like, as Word and Notepad write them in Windows-1251.
bool IsWindows1251Sign(unsigned char b) {
    constexpr std::string_view Signs =
        "\x82\x84\x85\x8B\x91\x92\x93\x94\x95\x96\x97\x9B\xA0\xA7\xA9\xAB\xAE\xB0\xB1\xB7\xB9\xBB";
    return Signs.find(static_cast<char>(b)) != Signs.npos;
}

constexpr const char* HowToSaveAsUtf8 =
    ": сохраните его в UTF-8. В Блокноте: Файл → Сохранить как… → Кодировка: UTF-8. "
    "В LibreOffice: Файл → Сохранить как…, тип файла «Текст — выбор кодировки» "
    "(или отметьте «Изменить настройки фильтра») → Кодировка: Юникод (UTF-8)";

}  // namespace

TextEncoding DetectUtf16(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return TextEncoding::Utf16;
    return Utf16ByZeroBytes(bytes);
}

TextEncoding GuessNotUtf8(std::string_view bytes) {
    std::size_t high = 0, letters = 0, lowercase = 0, signs = 0;
    // Lines that are UTF-8 say nothing of the others' encoding.
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
        if (DecodeUtf8(line)) continue;
        for (char c : line) {
            const auto b = static_cast<unsigned char>(c);
            if (b < 0x80) continue;
            ++high;
            if (IsWindows1251Letter(b)) {
                ++letters;
                if (IsWindows1251Lowercase(b)) ++lowercase;
            } else if (IsWindows1251Sign(b)) {
                ++signs;
            }
        }
    }
    // KOI8-R has its lowercase letters where Windows-1251 has its capitals.
    const bool russian =
        letters * 10 >= high * 6 && (letters + signs) * 10 >= high * 9 && lowercase * 2 >= letters;
    return high > 0 && russian ? TextEncoding::Windows1251 : TextEncoding::Unknown;
}

std::string NotUtf8Message(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf16:
            return std::string("файл не в кодировке UTF-8, а в UTF-16 (в Блокноте она зовётся «Юникод»)") +
                   HowToSaveAsUtf8;
        case TextEncoding::Windows1251:
            return std::string(
                       "файл не в кодировке UTF-8, а в Windows-1251 (в Блокноте она зовётся «ANSI»)") +
                   HowToSaveAsUtf8;
        case TextEncoding::Utf8:
        case TextEncoding::Unknown:
            break;
    }
    return "файл не в кодировке UTF-8: сохраните его в UTF-8";
}

}  // namespace crossword
