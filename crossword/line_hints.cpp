/*
 * Decides which near miss an unrecognised line is and words the message for it. UnrecognisedLine
 * tries a misspelt key first, then a leading number, a leading full stop and a «|» anywhere; the
 * first that fits wins, and a line that fits none gets the general message.
 */
#include "line_hints.h"

#include <cstddef>

#include "file_syntax.h"
#include "puzzle.h"
#include "visible_text.h"

namespace crossword {

namespace {

constexpr const char* RowForm = "«1. о[т]вет | описание»";

char32_t AsciiLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

bool IsAsciiLetter(char32_t c) { return AsciiLower(c) >= U'a' && AsciiLower(c) <= U'z'; }

// A «title:» or «credit:» written with capitals, a blank before its colon
// or without the colon; empty when the line starts with neither word.
std::string MisspeltKey(std::u32string_view text) {
    // length ends as the size of the leading ASCII word, and capitals as how many of its letters
    // were lowered: «Title» gives 5 and 1.
    std::size_t length = 0, capitals = 0;
    std::u32string key;
    for (; length < text.size() && IsAsciiLetter(text[length]); ++length) {
        key += AsciiLower(text[length]);
        if (key.back() != text[length]) ++capitals;
    }
    key += U':';
    if (key != TitleKey && key != CreditKey) return {};

    std::size_t colon = length;
    while (colon < text.size() && IsBlank(text[colon])) ++colon;
    const bool hasColon = colon < text.size() && text[colon] == U':';
    // colon == length means no blank followed the word. «title name» goes on, since its blank
    // moved colon, and so does a bare «title», where the text ends.
    if (!hasColon && colon == length && colon < text.size()) return {};  // a longer word: «title-1»
    const std::string example = "«" + VisibleText(key) + " …»";
    if (!hasColon) return "после " + Quoted(text.substr(0, length)) + " нет двоеточия: пишите " + example;

    const bool blank = colon > length;
    // Both faults can hold at once, so the blank is joined to the capitals with «и»: «Title :» is
    // told of both.
    std::string wrong = capitals == 1 ? "заглавная буква" : capitals > 1 ? "заглавные буквы" : "";
    if (blank) wrong += wrong.empty() ? "пробел перед двоеточием" : " и пробел перед двоеточием";
    if (wrong.empty()) return {};  // the key itself, which is no mistake
    // The quote runs through the colon: in «Title :» colon is 6, so 7 characters are shown.
    return "в " + Quoted(text.substr(0, colon + 1)) + " " + wrong + ": пишите " + example +
           (capitals > 0 ? " строчными буквами" : "") + (blank ? ", двоеточие сразу после слова" : "");
}

// A row line whose number is not followed by its full stop.
std::string NumberWithoutStop(std::u32string_view text, std::size_t digits) {
    const std::string number = Quoted(text.substr(0, digits));
    std::size_t next = digits;
    while (next < text.size() && IsBlank(text[next])) ++next;
    // Only blanks, if anything, follow the number, so there is no text[next] to read below.
    if (next == text.size())
        return "строка из одного номера " + number + ": после него нужны точка, ответ, «|» и описание, " +
               RowForm;
    const char32_t c = text[next];
    // Worded for a stop reached across blanks, as in «1 .», where digits is 1 and next is 2.
    if (c == U'.')
        return "между номером " + number + " и точкой пробел: точка пишется сразу после номера, " + RowForm;
    if (c == U')' || c == U',' || c == U':' || c == U';' || c == U'-')
        return "после номера " + number + " стоит " + Quoted(text.substr(next, 1)) +
               ", а нужна точка: " + RowForm;
    return "после номера " + number + " нет точки: строка кроссворда пишется " + RowForm;
}

}  // namespace

LineHint UnrecognisedLine(std::u32string_view text) {
    if (auto key = MisspeltKey(text); !key.empty()) return {std::move(key)};
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) ++digits;
    // Tested before the «|», so «1 кот | к» is told of its missing full stop and not of a missing
    // number.
    if (digits > 0) return {NumberWithoutStop(text, digits), true};
    // front() needs the text not to be empty, which the caller must ensure.
    if (text.front() == U'.')
        return {"нет номера строки перед точкой: пишите номер от 1 до " + std::to_string(RowCount) +
                    ", например " + RowForm,
                true};
    // The example is the line itself with a number put before it, so «кот | к» is shown as «1. кот
    // | к».
    if (text.find(U'|') != text.npos)
        return {"нет номера строки: строка кроссворда начинается с номера и точки, например " +
                    Quoted(U"1. " + std::u32string(text)),
                true};
    return {"непонятная строка " + Quoted(text) +
            ": ожидается «title: название», «credit: автор», строка кроссворда " + RowForm +
            " или комментарий «# …»"};
}

}  // namespace crossword
