/*
 * Turns the characters of an answer that IsEntryLetter refuses into Russian advice, gathered by
 * LocateUntypable into one string with their positions. DescribeUntypable is a chain of tests
 * where the first match wins, so narrow cases stand before the wider ones that would also take
 * them.
 */
#include "untypable.h"

#include "puzzle.h"
#include "russian_plural.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

struct LookAlike {
    char32_t Latin, Russian;
};

// Latin letters that most fonts draw like Russian ones.
constexpr LookAlike LookAlikes[] = {
    {U'a', U'а'}, {U'c', U'с'}, {U'e', U'е'}, {U'k', U'к'}, {U'o', U'о'}, {U'p', U'р'}, {U'x', U'х'},
    {U'y', U'у'}, {U'A', U'А'}, {U'B', U'В'}, {U'C', U'С'}, {U'E', U'Е'}, {U'H', U'Н'}, {U'K', U'К'},
    {U'M', U'М'}, {U'O', U'О'}, {U'P', U'Р'}, {U'T', U'Т'}, {U'X', U'Х'}, {U'Y', U'У'},
};

std::string Letter(char32_t c) { return "«" + EncodeUtf8(std::u32string_view(&c, 1)) + "»"; }

bool IsLatin(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

std::string DescribeUntypable(char32_t c) {
    if (c == U'ё') return "буква «ё»: её в клетку не ввести, пишите «е»";
    if ((c >= U'А' && c <= U'Я') || c == U'Ё') return "заглавная буква " + Letter(c) + ": пишите строчные";
    // Before IsLatin, which would take these letters too and lose the hint of the Russian twin.
    for (const LookAlike& l : LookAlikes)
        if (l.Latin == c) return "латинская " + Letter(c) + ", похожая на русскую " + Letter(l.Russian);
    if (IsLatin(c)) return "латинская буква " + Letter(c);
    if (c >= U'0' && c <= U'9') return "цифра " + Letter(c);
    // Tab is a control character as well, so it has to be caught before that test.
    if (c == U' ' || c == U'\t') return "пробел: ответ пишется одним словом";
    if (c == 0x00A0 || c == 0x202F || c == 0x2007) return "неразрывный пробел: ответ пишется одним словом";
    if (c >= 0x0300 && c <= 0x036F)
        return "надстрочный знак " + CodeOf(c) + " отдельно от буквы: наберите букву перед ним заново";
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return "управляющий знак " + CodeOf(c) + ": уберите его";
    // Control characters would match here too, but they have been dealt with; this names the likes
    // of U+00AD and U+200B.
    if (IsInvisible(c)) return "невидимый знак " + CodeOf(c) + ": уберите его";
    return "знак " + Letter(c);
}

std::string LocateUntypable(std::u32string_view letters) {
    std::string out;
    std::size_t named = 0, more = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (IsEntryLetter(letters[i])) continue;
        // Past the limit characters are only counted: with 12 of them, ten are named and more ends
        // at 2.
        if (named == MaxNamedUntypable) {
            ++more;
            continue;
        }
        if (named++ > 0) out += "; ";
        out += std::to_string(i + 1) + "-й знак — " + DescribeUntypable(letters[i]);
    }
    if (more > 0) out += "; и ещё " + RussianPlural(more, "такой знак", "таких знака", "таких знаков");
    return out;
}

}  // namespace crossword
