/*
 * Checks how the text of a crossword file becomes a puzzle, and how its mistakes become messages
 * with line numbers. Good texts are parsed and their rows, offsets and key column compared. Bad
 * ones run through tables, each entry giving the text with the expected line and a part of the
 * message. Further cases cover files in other encodings, the cap on kept errors, megabyte-long
 * inputs and the largest boards that still fit. The UTF-8 decoder under the parser is tested at
 * the end.
 */
#include "puzzle_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "board_layout.h"
#include "play.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {
namespace {

using testing::Utf8;

// The whole report under the file name "f". It is mostly streamed into assertions, so that a
// failure shows what the parser objected to.
std::string Errors(const PuzzleFileParse& parse) { return FormatFileErrors("f", parse.Errors); }

TEST(PuzzleFile, ExampleReadsBackToTheBuiltInCrossword) {
    const auto parse = ParsePuzzleFile(WritePuzzleFile(BuiltInPuzzle));
    ASSERT_TRUE(parse.Errors.empty()) << Errors(parse);
    const Puzzle& p = parse.File.puzzle();
    EXPECT_EQ(Utf8(p.Title), Utf8(BuiltInPuzzle.Title));
    EXPECT_EQ(p.KeyColumn, BuiltInPuzzle.KeyColumn);
    // Goes through all the slots, used or not, so a row that came back under another number would
    // show up here.
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Utf8(p.row(r).Answer), Utf8(BuiltInPuzzle.row(r).Answer));
        EXPECT_EQ(Utf8(p.row(r).Clue), Utf8(BuiltInPuzzle.row(r).Clue));
        EXPECT_EQ(p.row(r).Offset, BuiltInPuzzle.row(r).Offset);
    }
    // The writer was given a bare puzzle, which carries no credit line, so none may appear after
    // parsing.
    EXPECT_FALSE(parse.File.Credit());
    EXPECT_EQ(Utf8(Keyword(p)), "гипотенуза");
}

TEST(PuzzleFile, OffsetsPutEveryBracketedLetterInTheKeyColumn) {
    const auto parse = ParsePuzzleFile(
        "\xEF\xBB\xBF# Физика\r\n"
        "\r\n"
        "title:   Кроссворд «Физика»  \r\n"
        "credit: Учитель физики · 7 «Б»\r\n"
        "1. [э]лектрон | Частица с отрицательным зарядом.\r\n"
        "  2.ли[н]за|Прозрачное тело | преломляющее свет.\r\n"
        "4. ампе[р] | Единица силы тока.");
    ASSERT_TRUE(parse.Errors.empty()) << Errors(parse);
    const Puzzle& p = parse.File.puzzle();
    EXPECT_EQ(Utf8(p.Title), "Кроссворд «Физика»");
    ASSERT_TRUE(parse.File.Credit());
    EXPECT_EQ(Utf8(*parse.File.Credit()), "Учитель физики · 7 «Б»");
    // The column counts from 1 and is set by the answer with the most letters before its bracket:
    // ампе[р] has four, so its р stands in column 5 at offset 0. The others shift right to meet
    // it: [э]лектрон has none before, so its offset is 4; ли[н]за has two, so its offset is 2.
    EXPECT_EQ(p.KeyColumn, 5);
    EXPECT_EQ(p.row(1).Offset, 4);
    EXPECT_EQ(p.row(2).Offset, 2);
    EXPECT_EQ(p.row(4).Offset, 0);
    EXPECT_FALSE(p.used(3));
    // Only the first bar separates the answer from the clue; a later one belongs to the clue.
    EXPECT_EQ(Utf8(p.row(2).Clue), "Прозрачное тело | преломляющее свет.");
    EXPECT_EQ(Utf8(Keyword(p)), "энр");
    EXPECT_EQ(parse.File.RowLine(4), 7);
    EXPECT_EQ(parse.File.RowLine(3), 0);
    EXPECT_TRUE(IsWellFormed(p));
}

TEST(PuzzleFile, ValuesLoseTheBlankCharactersAtTheirEnds) {
    // Tabs, a vertical tab and several carriage returns before the line feed all count as blank
    // here, not just spaces.
    const auto parse = ParsePuzzleFile("title:\t Урок \v\n1.  \t[к]от\t| Зверь.\r\r\r\n");
    ASSERT_TRUE(parse.Errors.empty()) << Errors(parse);
    EXPECT_EQ(Utf8(parse.File.puzzle().Title), "Урок");
    EXPECT_EQ(Utf8(parse.File.puzzle().row(1).Answer), "кот");
    EXPECT_EQ(Utf8(parse.File.puzzle().row(1).Clue), "Зверь.");
}

TEST(PuzzleFile, ACopyViewsItsOwnText) {
    auto original = std::make_unique<PuzzleFile>(ParsePuzzleFile("title: t\n3. ко[т] | Зверь.\n").File);
    const PuzzleFile copy = *original;
    // The original is destroyed before the copy is read. If the copy's puzzle still viewed the
    // original's strings, the checks below would read freed memory.
    original.reset();
    EXPECT_EQ(Utf8(copy.puzzle().Title), "t");
    EXPECT_EQ(Utf8(copy.puzzle().row(3).Answer), "кот");
    EXPECT_EQ(copy.puzzle().KeyColumn, 3);
}

struct BadFile {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    std::string text;
    // Counted from 1 over the whole text, the title line included.
    int line;
    FileErrorKind kind;
    const char* words;  // a part of the message
};

// GoogleTest calls this to print a parameter. Without it the report would dump the struct's bytes,
// as it has no other way to show the type.
void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

std::string Rows(int count, const std::string& answer) {
    std::string rows;
    // Row r gets the number r, so after a one-line title it stands on line r + 1.
    for (int r = 1; r <= count; ++r) rows += std::to_string(r) + ". " + answer + " | Слово.\n";
    return rows;
}

class PuzzleFileErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(PuzzleFileErrors, NamesTheLineTheKindAndTheMistake) {
    const BadFile& bad = GetParam();
    const auto parse = ParsePuzzleFile(bad.text);
    // One mistake must give one error, with no others in its wake. In slot_zero the file's only
    // row is refused for its number, and still there is no second complaint that the file has no
    // rows.
    ASSERT_EQ(parse.Errors.Kept().size(), 1u) << Errors(parse);
    const FileError& error = parse.Errors.Kept()[0];
    EXPECT_EQ(error.Line, bad.line);
    EXPECT_EQ(error.Kind, bad.kind);
    EXPECT_NE(error.Message.find(bad.words), std::string::npos) << error.Message;
    const auto decoded = DecodeUtf8(error.Message);
    // The loop below dereferences the result, so a message that is not valid UTF-8 has to stop the
    // test here.
    ASSERT_TRUE(decoded);
    // Messages quote the file, whose text may hold control or zero-width characters. They must
    // come out spelled as in <U+001B>, since a raw one would be unseen or would act on a terminal.
    for (char32_t c : *decoded)
        EXPECT_FALSE(IsInvisible(c)) << "U+" << std::hex << static_cast<unsigned>(c) << " in "
                                     << error.Message;
}

const std::string T = "title: t\n";

INSTANTIATE_TEST_SUITE_P(
    Table, PuzzleFileErrors,
    ::testing::Values(
        BadFile{"not_utf8", T + "1. [а]б | В.\n2. \xE0\xE1[\xE2] | x\n", 3, FileErrorKind::NotUtf8,
                "не в кодировке UTF-8"},
        BadFile{"overlong_utf8", T + "1. [\xC0\xAF] | В.\n", 2, FileErrorKind::NotUtf8, "UTF-8"},
        BadFile{"no_title", "# x\n1. [а]б | В.\n", 1, FileErrorKind::NoTitle, "title:"},
        BadFile{"empty_title", "title:  \n1. [а]б | В.\n", 1, FileErrorKind::EmptyTitle, "пустое название"},
        BadFile{"second_title", T + "title: u\n1. [а]б | В.\n", 2, FileErrorKind::RepeatedSetting,
                "первое уже в строке 1"},
        BadFile{"unknown_line", T + "1. [а]б | В.\nпривет\n", 3, FileErrorKind::UnknownLine,
                "непонятная строка «привет»: ожидается"},
        BadFile{"number_without_dot", T + "1 [а]б | В.\n2. [в]г | Д.\n", 2, FileErrorKind::UnknownLine,
                "после номера «1» нет точки: строка кроссворда пишется «1. о[т]вет | описание»"},
        BadFile{"no_bar", T + "1. [а]б В.\n", 2, FileErrorKind::NoBar, "нет «|»"},
        BadFile{"no_answer", T + "1. | В.\n", 2, FileErrorKind::NoAnswer, "нет ответа"},
        BadFile{"no_clue", T + "1. [а]б |  \n", 2, FileErrorKind::NoClue, "нет описания"},
        BadFile{"no_brackets", T + "1. аб | В.\n", 2, FileErrorKind::NoKeyLetter,
                "нет буквы в квадратных скобках"},
        BadFile{"two_brackets", T + "1. [а][б] | В.\n", 2, FileErrorKind::SeveralKeyLetters,
                "2 буквы в квадратных скобках"},
        BadFile{"empty_brackets", T + "1. а[]б | В.\n", 2, FileErrorKind::BadBrackets, "пустые скобки"},
        BadFile{"two_letters_in_brackets", T + "1. [аб]в | В.\n", 2, FileErrorKind::BadBrackets,
                "«[аб]» должна стоять одна буква"},
        BadFile{"unclosed_bracket", T + "1. [аб | В.\n", 2, FileErrorKind::UnclosedBracket, "«[» без «]»"},
        BadFile{"stray_bracket", T + "1. [а]б] | В.\n", 2, FileErrorKind::StrayBracket,
                "«]» без «[» в ответе «[а]б]»"},
        BadFile{"stray_brackets", T + "1. [а]]б]] | В.\n", 2, FileErrorKind::StrayBracket,
                "«]» без «[» в ответе «[а]]б]]»: 3 таких скобки"},
        BadFile{"yo", T + "1. [ё]ж | В.\n", 2, FileErrorKind::UntypableLetter, "1-й знак — буква «ё»"},
        BadFile{"capital", T + "1. [П]ифагор | В.\n", 2, FileErrorKind::UntypableLetter,
                "заглавная буква «П»"},
        BadFile{
            "latin", T + "1. пи[ф]agor | В.\n", 2, FileErrorKind::UntypableLetter,
            "в ответе «пи[ф]agor» 4-й знак — латинская «a», похожая на русскую «а»; 5-й знак — латинская "
            "буква «g»; 6-й знак — латинская «o», похожая на русскую «о»; 7-й знак — латинская буква «r»; "
            "в клетки вводятся"},
        BadFile{"look_alikes_apart", T + "1. [к]отик | В.\n2. [p]eкa | В.\n", 3,
                FileErrorKind::UntypableLetter,
                "1-й знак — латинская «p», похожая на русскую «р»; 2-й знак — латинская «e», похожая на "
                "русскую «е»; 4-й знак — латинская «a», похожая на русскую «а»;"},
        BadFile{"look_alike_second", T + "1. [к]oт | В.\n", 2, FileErrorKind::UntypableLetter,
                "2-й знак — латинская «o», похожая на русскую «о»"},
        BadFile{"capital_look_alike", T + "1. [K]от | В.\n", 2, FileErrorKind::UntypableLetter,
                "1-й знак — латинская «K», похожая на русскую «К»"},
        BadFile{"eleven_latin", T + "1. [к]aaaaaaaaaaa | В.\n", 2, FileErrorKind::UntypableLetter,
                "11-й знак — латинская «a», похожая на русскую «а»; и ещё 1 такой знак;"},
        BadFile{"no_break_space", T + "1. [п]рямой\u00A0угол | В.\n", 2, FileErrorKind::UntypableLetter,
                "7-й знак — неразрывный пробел"},
        BadFile{"escape", T + "1. [к]о\x1Bт | В.\n", 2, FileErrorKind::UntypableLetter,
                "в ответе «[к]о<U+001B>т» 3-й знак — управляющий знак U+001B: уберите его"},
        BadFile{"escape_sequence", T + "1. [к]о\x1B[31mт | В.\n", 2, FileErrorKind::UnclosedBracket,
                "«[» без «]» в ответе «[к]о<U+001B>[31mт»"},
        BadFile{"zero_width_space", T + "1. [к]о\u200Bт | В.\n", 2, FileErrorKind::UntypableLetter,
                "3-й знак — невидимый знак U+200B"},
        BadFile{"direction_override", T + "1. [к]\u202Eот | В.\n", 2, FileErrorKind::UntypableLetter,
                "в ответе «[к]<U+202E>от» 2-й знак — невидимый знак U+202E"},
        BadFile{"combining_breve", T + "1. [к]рои\u0306 | В.\n", 2, FileErrorKind::UntypableLetter,
                "5-й знак — надстрочный знак U+0306"},
        BadFile{"escape_in_a_line", T + "1. [а]б | В.\n\x1B]0;title\x07\n", 3, FileErrorKind::UnknownLine,
                "непонятная строка «<U+001B>]0;title<U+0007>»"},
        BadFile{"c1_control_in_a_line", T + "1. [а]б | В.\n\u009B31m\n", 3, FileErrorKind::UnknownLine,
                "непонятная строка «<U+009B>31m»"},
        BadFile{"digit", T + "1. [а]5 | В.\n", 2, FileErrorKind::UntypableLetter, "цифра «5»"},
        BadFile{"space", T + "1. [п]рямой угол | В.\n", 2, FileErrorKind::UntypableLetter, "пробел"},
        BadFile{"slot_zero", T + "0. [а]б | В.\n", 2, FileErrorKind::RowNumberOutOfRange, "от 1 до 10"},
        BadFile{"slot_eleven", T + "11. [а]б | В.\n", 2, FileErrorKind::RowNumberOutOfRange,
                "номер строки 11"},
        BadFile{"slot_huge", T + "99999999999999999999. [а]б | В.\n", 2, FileErrorKind::RowNumberOutOfRange,
                "от 1 до 10"},
        BadFile{"space_before_stop", T + "1 . [а]б | В.\n", 2, FileErrorKind::UnknownLine,
                "между номером «1» и точкой пробел: точка пишется сразу после номера"},
        BadFile{"bracket_after_number", T + "10) [а]б | В.\n", 2, FileErrorKind::UnknownLine,
                "после номера «10» стоит «)», а нужна точка: «1. о[т]вет | описание»"},
        BadFile{"number_alone", T + "1. [а]б | В.\n2\n", 3, FileErrorKind::UnknownLine,
                "строка из одного номера «2»"},
        BadFile{"no_number_before_stop", T + ". [э]лектрон | Частица.\n", 2, FileErrorKind::UnknownLine,
                "нет номера строки перед точкой"},
        BadFile{"no_number", T + "[э]лектрон | Частица с отрицательным зарядом.\n", 2,
                FileErrorKind::UnknownLine,
                "нет номера строки: строка кроссворда начинается с номера и точки, например "
                "«1. [э]лектрон | Частица с отрицательным…»"},
        BadFile{"title_capital", T + "Title: Урок\n1. [а]б | В.\n", 2, FileErrorKind::UnknownLine,
                "в «Title:» заглавная буква: пишите «title: …» строчными буквами"},
        BadFile{"title_capitals_and_blank", T + "TITLE : Урок\n1. [а]б | В.\n", 2, FileErrorKind::UnknownLine,
                "в «TITLE :» заглавные буквы и пробел перед двоеточием: пишите «title: …» строчными "
                "буквами, двоеточие сразу после слова"},
        BadFile{"credit_blank", T + "credit\t: Я\n1. [а]б | В.\n", 2, FileErrorKind::UnknownLine,
                "в «credit<U+0009>:» пробел перед двоеточием: пишите «credit: …», двоеточие сразу"},
        BadFile{"title_without_colon", T + "title Урок\n1. [а]б | В.\n", 2, FileErrorKind::UnknownLine,
                "после «title» нет двоеточия: пишите «title: …»"},
        BadFile{"title_like_word", T + "titles: Урок\n1. [а]б | В.\n", 2, FileErrorKind::UnknownLine,
                "непонятная строка «titles: Урок»"},
        BadFile{"slot_repeated", T + "2. [а]б | В.\n2. [в]г | Д.\n", 3, FileErrorKind::RepeatedRow,
                "уже есть в строке 2"},
        BadFile{"slot_out_of_order", T + "4. [а]б | В.\n3. [в]г | Д.\n", 3, FileErrorKind::RowOutOfOrder,
                "по возрастанию"},
        BadFile{"no_rows", T + "# только название\n", 2, FileErrorKind::NoRows, "нет ни одной строки"},
        BadFile{"too_many_cells", T + Rows(10, "[д]остопримечательность"), 9, FileErrorKind::TooManyCells,
                "210 букв"},
        BadFile{"too_wide_by_one", T + "1. ааааааааааааааааааааааааа[а] | В.\n2. [б] | В.\n", 2,
                FileErrorKind::TooWide, "шире игрового поля на 1 столбец"},
        BadFile{"too_wide_right", T + "1. аааааааааааа[а] | В.\n2. [б]ббббббббббббббб | В.\n", 3,
                FileErrorKind::TooWide, "шире игрового поля на 3 столбца"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text in UTF-16, little- or big-endian; every character below U+10000.
std::string Utf16(std::u32string_view text, bool bigEndian, bool byteOrderMark) {
    std::string bytes;
    auto put = [&](char32_t c) {
        // Each character makes two bytes. For э, U+044D, they are 4D 04 in little-endian order and
        // 04 4D in big-endian. The byte order mark goes through here too and becomes FF FE or FE
        // FF.
        const char low = static_cast<char>(c & 0xFF), high = static_cast<char>(c >> 8);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    if (byteOrderMark) put(0xFEFF);
    for (char32_t c : text) put(c);
    return bytes;
}

// The text in Windows-1251: ASCII and а..я, А..Я only.
std::string Windows1251(std::u32string_view text) {
    std::string bytes;
    // The letters stand in the same order in both encodings, so a letter's distance from а or А is
    // added to the code of that first letter: к is 10 after а and becomes 0xE0 + 10 = 0xEA.
    for (char32_t c : text)
        bytes += static_cast<char>(c < 0x80 ? c : c >= U'а' ? 0xE0 + (c - U'а') : 0xC0 + (c - U'А'));
    return bytes;
}

// Begins with a comment line that already has Cyrillic in it, so in a one-byte encoding the very
// first line fails to decode as UTF-8.
const std::u32string Physics =
    U"# Физика\r\ntitle: Кроссворд «Физика»\r\n1. [э]лектрон | Частица с отрицательным зарядом.\r\n";

struct Encoded {
    const char* name;
    std::string bytes;
    int line;
    // Must be the beginning of the message, where BadFile's words may stand anywhere in it.
    const char* words;
};

void PrintTo(const Encoded& e, std::ostream* out) { *out << e.name; }

class FileEncodings : public ::testing::TestWithParam<Encoded> {};

TEST_P(FileEncodings, AreNamedWithHowToSaveTheFileAsUtf8) {
    const Encoded& e = GetParam();
    const auto parse = ParsePuzzleFile(e.bytes);
    // Count() includes errors that were not kept, so this also proves that the rest of the wrongly
    // encoded file adds none. In the windows1251 case a second title follows the bad line and goes
    // unreported.
    ASSERT_EQ(parse.Errors.Count(), 1u) << Errors(parse);
    const FileError& error = parse.Errors.Kept()[0];
    EXPECT_EQ(error.Line, e.line);
    EXPECT_TRUE(error.Message.starts_with(e.words)) << error.Message;
    // The saving steps must be there exactly when the encoding was recognized. The koi8r case is
    // told apart by its name, so renaming it in the table breaks this check.
    const bool known = std::string_view(e.name) != "koi8r";
    for (const char* step :
         {"В Блокноте: Файл → Сохранить как… → Кодировка: UTF-8", "В LibreOffice: Файл → Сохранить как…",
          "«Изменить настройки фильтра»", "Кодировка: Юникод (UTF-8)"})
        EXPECT_EQ(error.Message.find(step) != std::string::npos, known) << step << " in " << error.Message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileEncodings,
    ::testing::Values(
        Encoded{"utf16_little_endian", Utf16(Physics, false, true), 1,
                "файл не в кодировке UTF-8, а в UTF-16 (в Блокноте она зовётся «Юникод»)"},
        Encoded{"utf16_big_endian", Utf16(Physics, true, true), 1, "файл не в кодировке UTF-8, а в UTF-16"},
        Encoded{"utf16_little_endian_without_mark", Utf16(Physics, false, false), 1,
                "файл не в кодировке UTF-8, а в UTF-16"},
        Encoded{"utf16_big_endian_without_mark", Utf16(Physics, true, false), 1,
                "файл не в кодировке UTF-8, а в UTF-16"},
        Encoded{"windows1251", "title: t\n" + Windows1251(Physics), 2,
                "файл не в кодировке UTF-8, а в Windows-1251 (в Блокноте она зовётся «ANSI»)"},
        Encoded{"windows1251_after_utf8", "title: Урок\n" + Windows1251(U"1. [к]от | Зверь, «мяу» и №1.\n"),
                2, "файл не в кодировке UTF-8, а в Windows-1251"},
        // Its lowercase letters are Windows-1251's capitals: not taken for it.
        Encoded{"koi8r", "title: t\n1. [\xCB]\xCF\xD4 | \xDA\xD7\xC5\xD2\xD8.\n", 2,
                "файл не в кодировке UTF-8: сохраните его в UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleFile, AStrayZeroByteIsNoUtf16) {
    using namespace std::string_literals;
    const auto parse = ParsePuzzleFile(T + "1. [к]о\0т | Зверь.\n2. [а] | В.\0\0\n"s);
    ASSERT_EQ(parse.Errors.Count(), 1u) << Errors(parse);
    EXPECT_NE(parse.Errors.Kept()[0].Message.find("«[к]о<U+0000>т» 3-й знак — управляющий знак U+0000"),
              std::string::npos)
        << Errors(parse);
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(PuzzleFile, AnErrorQuotesAnExcerptOfItsLine) {
    // 106 characters, well over the 40 that a quotation may have.
    const std::string longLine = "привет" + std::string(100, 'x');
    const auto parse =
        ParsePuzzleFile(T + "1. [а]б | В.\n" + longLine + "\n4. [" + Repeat("ж", 100) + "] | В.\n");
    ASSERT_EQ(parse.Errors.Count(), 2u) << Errors(parse);
    // 39 characters of the line and «…»: 40 in all.
    const std::string excerpt = "«привет" + std::string(33, 'x') + "…»";
    EXPECT_NE(parse.Errors.Kept()[0].Message.find(excerpt), std::string::npos) << Errors(parse);
    // One x more than the excerpt holds, so a quotation cut too late is caught as well.
    EXPECT_EQ(parse.Errors.Kept()[0].Message.find(std::string(34, 'x')), std::string::npos) << Errors(parse);
    // The opening bracket counts as a character: with 38 letters and the ellipsis it makes 40.
    EXPECT_NE(parse.Errors.Kept()[1].Message.find("«[" + Repeat("ж", 38) + "…»"), std::string::npos)
        << Errors(parse);
    // Exactly 40 characters still fit, so nothing is cut and no ellipsis is added.
    EXPECT_EQ(Quoted(std::u32string(40, U'ж')), "«" + Utf8(std::u32string(40, U'ж')) + "»");
}

TEST(PuzzleFile, AFileNameIsShownWithoutItsControlCharacters) {
    FileErrors errors;
    errors.Add({2, FileErrorKind::UnknownLine, "m"});
    // A file name need not be valid UTF-8. A control character is shown by its code point, but the
    // byte FF decodes to none and is shown as a byte, <0xFF>. The printable rest of the escape
    // sequence stays.
    EXPECT_EQ(FormatFileErrors("урок\x1B[2J\xFF.crossword", errors),
              "урок<U+001B>[2J<0xFF>.crossword:2: m\n");
}

TEST(FileErrors, KeepTheFirstInLineOrderAndCountTheRest) {
    FileErrors errors;
    for (int line = 10; line < 35; ++line) errors.Add({line, FileErrorKind::UnknownLine, "late"});
    errors.Add({12, FileErrorKind::UnknownLine, "same line, after the others"});
    errors.Add({1, FileErrorKind::UnknownLine, "early"});
    // 25 late errors and the two added after them; the count goes on past the cap.
    EXPECT_EQ(errors.Count(), 27u);
    ASSERT_EQ(errors.Kept().size(), MaxReportedErrors);
    EXPECT_EQ(errors.Kept()[0], (FileError{1, FileErrorKind::UnknownLine, "early"}));
    EXPECT_EQ(errors.Kept()[3], (FileError{12, FileErrorKind::UnknownLine, "late"}));
    // Errors on one line keep the order in which they were added.
    EXPECT_EQ(errors.Kept()[4], (FileError{12, FileErrorKind::UnknownLine, "same line, after the others"}));
    EXPECT_EQ(errors.Kept().back().Line, 27);
    EXPECT_TRUE(FormatFileErrors("f", errors).ends_with("f:27: late\nf: и ещё 7 ошибок\n"));
}

TEST(FileWarnings, ReadLikeErrorsWithEachLineMarkedAsAWarning) {
    FileWarnings warnings;
    for (int line = 1; line <= 22; ++line) warnings.Add({line, FileErrorKind::UnseenCharacter, "w"});
    const std::string report = FormatFileWarnings("урок\x1B.crossword", warnings);
    EXPECT_TRUE(report.starts_with("урок<U+001B>.crossword:1: предупреждение: w\n")) << report;
    EXPECT_TRUE(
        report.ends_with("урок<U+001B>.crossword:20: предупреждение: w\n"
                         "урок<U+001B>.crossword: и ещё 2 предупреждения\n"))
        << report;
}

// A megabyte of one mistake over and over is read in one pass, keeping
// MaxReportedErrors errors with short messages.
struct Hostile {
    const char* name;
    std::string head, unit, tail;  // the unit repeated as often as a megabyte has room for
    // The expected total is the number of units times the first, plus the second. A mistake
    // reported once per answer or line, however long, belongs in the second.
    std::size_t errorsPerUnit, otherErrors;
};

void PrintTo(const Hostile& h, std::ostream* out) { *out << h.name; }

class HostileFiles : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileFiles, KeepFewErrorsAndCountThemAll) {
    const Hostile& h = GetParam();
    // Division rounds down, so the text never exceeds a megabyte. For garbage_lines the head has
    // 23 bytes and the unit 2: (1048576 - 23) / 2 = 524276 units, each a bad line.
    const std::size_t units = ((1u << 20) - h.head.size() - h.tail.size()) / h.unit.size();
    const auto parse = ParsePuzzleFile(h.head + Repeat(h.unit, static_cast<int>(units)) + h.tail);
    const std::size_t errors = units * h.errorsPerUnit + h.otherErrors;
    EXPECT_EQ(parse.Errors.Count(), errors);
    EXPECT_LE(parse.Errors.Kept().size(), MaxReportedErrors);
    // Holds even when the faulty line is itself about a megabyte long, because a message quotes an
    // excerpt and lists only the first few bad characters.
    for (const auto& e : parse.Errors.Kept()) EXPECT_LT(e.Message.size(), 2000u) << e.Message.substr(0, 2000);
    // With no more errors than are kept there is no closing line to look for, and the unsigned
    // subtraction below would wrap around.
    if (errors > MaxReportedErrors) {
        const std::string report = FormatFileErrors("f", parse.Errors);
        // The noun form is fixed, which suits the present counts of 524256 and 524259. Another
        // head or unit length could give a number that takes a different Russian plural, and the
        // expected text would have to follow.
        const std::string more = "\nf: и ещё " + std::to_string(errors - MaxReportedErrors) + " ошибок\n";
        EXPECT_TRUE(report.ends_with(more)) << report.substr(report.size() - 200);
    }
}

// The two cases with one error per unit are the ones that pass the cap and reach the check of the
// report's last line. The others pack the megabyte into a single line and must stay at one or
// three errors.
INSTANTIATE_TEST_SUITE_P(Table, HostileFiles,
                         ::testing::Values(Hostile{"closing_brackets", T + "1. ", "]", " | x\n", 0, 1},
                                           Hostile{"closing_brackets_alone", "", "]", "", 0, 3},
                                           Hostile{"empty_brackets", T + "1. ", "[]", " | x\n", 1, 0},
                                           Hostile{"garbage_lines", T + "1. [а] | В.\n", "x\n", "", 1, 0},
                                           Hostile{"latin_answer", T + "1. [а]", "o", " | x\n", 0, 1},
                                           Hostile{"long_number", T, "9", ". [а] | В.\n", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleFile, WidestBoardThatFitsIsAccepted) {
    // 25 columns: the offset-0 row's check picture reaches the frame's inner edge.
    const auto parse = ParsePuzzleFile(T + "1. аааааааааааааааааааааааа[а] | В.\n10. [б] | В.\n");
    EXPECT_TRUE(parse.Errors.empty()) << Errors(parse);
    EXPECT_EQ(ColumnsBeyondPlayingArea(BuiltInPuzzle), 0);
    const auto layout = ComputeBoardLayout(parse.File.puzzle(), PlayingFormWidth);
    // Row 1 has 25 letters with the bracket on the last, and row 10's single letter stands below
    // it in column 25, so the board is no wider than row 1. One letter more is the too_wide_by_one
    // case above.
    EXPECT_EQ(layout.ColumnSpan, 25);
    EXPECT_GE(CheckPictureLeft(layout, 1), PlayingAreaLeft);
}

TEST(PuzzleFile, EveryMistakeIsReportedInLineOrder) {
    const auto parse = ParsePuzzleFile("3. [а]б | В.\n1. аб | В.\n12. [в] | Г.\nпривет\n5. [д]Е | Ж.\n");
    std::vector<int> lines;
    for (const auto& e : parse.Errors.Kept()) lines.push_back(e.Line);
    // Line 2 has two: no bracketed letter, and row 1 after row 3.
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 2, 3, 4, 5})) << Errors(parse);
}

TEST(PuzzleFile, EmptyFileLacksTitleAndRows) {
    EXPECT_EQ(Errors(ParsePuzzleFile("")),
              "f:1: нет названия кроссворда: строки «title: …»\n"
              "f:1: нет ни одной строки кроссворда вида «1. о[т]вет | описание»\n");
}

TEST(PuzzleFile, OneHundredFiftyCellsFit) {
    // Ten answers of 15 letters make 150 cells, exactly MaxCells, so the limit itself is allowed.
    const auto parse = ParsePuzzleFile(T + Rows(10, "[п]араллелограммы"));
    EXPECT_TRUE(parse.Errors.empty()) << Errors(parse);
    EXPECT_EQ(ComputeBoardLayout(parse.File.puzzle(), PlayingFormWidth).CellCount, MaxCells);
}

TEST(PuzzleFile, ErrorReportNamesTheFileAndStopsAfterTwentyErrors) {
    std::string text = T;
    for (int i = 0; i < 25; ++i) text += "строка\n";
    const std::string report = FormatFileErrors("урок.crossword", ParsePuzzleFile(text).Errors);
    EXPECT_EQ(report.find("урок.crossword:2: непонятная строка"), 0u) << report;
    EXPECT_NE(report.find("урок.crossword:21: "), std::string::npos);
    EXPECT_EQ(report.find("урок.crossword:22: "), std::string::npos);
    EXPECT_TRUE(report.ends_with("урок.crossword: и ещё 6 ошибок\n")) << report;
}

TEST(Utf8, DecodesWellFormedTextAndRejectsTheRest) {
    EXPECT_EQ(DecodeUtf8("a\xD0\xB6\xE2\x80\xA6\xF0\x9F\x98\x80"), std::u32string(U"aж…😀"));
    // In order: a continuation byte alone, a sequence cut short, two overlong forms, a surrogate,
    // a value above U+10FFFF, and a byte that UTF-8 never uses.
    for (const char* bad :
         {"\x80", "\xC3", "\xC1\x81", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(DecodeUtf8(bad)) << bad;
    // The lowest and highest characters of each encoded length, from one byte to four, so a wrong
    // boundary between lengths would show. It begins at U+0001 because a zero would end the
    // literal.
    const std::u32string all = U"\u0001\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(all)), all);
}

}  // namespace
}  // namespace crossword
