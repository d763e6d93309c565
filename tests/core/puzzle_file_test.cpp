#include "puzzle_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "board_layout.h"
#include "play.h"
#include "utf8.h"

namespace crossword {
namespace {

using testing::Utf8;

std::string Errors(const PuzzleFileParse& parse) { return FormatFileErrors("f", parse.Errors); }

TEST(PuzzleFile, ExampleReadsBackToTheBuiltInCrossword) {
    const auto parse = ParsePuzzleFile(WritePuzzleFile(BuiltInPuzzle));
    ASSERT_TRUE(parse.Errors.empty()) << Errors(parse);
    const Puzzle& p = parse.File.puzzle();
    EXPECT_EQ(Utf8(p.Title), Utf8(BuiltInPuzzle.Title));
    EXPECT_EQ(p.KeyColumn, BuiltInPuzzle.KeyColumn);
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Utf8(p.row(r).Answer), Utf8(BuiltInPuzzle.row(r).Answer));
        EXPECT_EQ(Utf8(p.row(r).Clue), Utf8(BuiltInPuzzle.row(r).Clue));
        EXPECT_EQ(p.row(r).Offset, BuiltInPuzzle.row(r).Offset);
    }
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
    EXPECT_EQ(p.KeyColumn, 5);
    EXPECT_EQ(p.row(1).Offset, 4);
    EXPECT_EQ(p.row(2).Offset, 2);
    EXPECT_EQ(p.row(4).Offset, 0);
    EXPECT_FALSE(p.used(3));
    EXPECT_EQ(Utf8(p.row(2).Clue), "Прозрачное тело | преломляющее свет.");
    EXPECT_EQ(Utf8(Keyword(p)), "энр");
    EXPECT_EQ(parse.File.RowLine(4), 7);
    EXPECT_EQ(parse.File.RowLine(3), 0);
    EXPECT_TRUE(IsWellFormed(p));
}

TEST(PuzzleFile, ValuesLoseTheBlankCharactersAtTheirEnds) {
    const auto parse = ParsePuzzleFile("title:\t Урок \v\n1.  \t[к]от\t| Зверь.\r\r\r\n");
    ASSERT_TRUE(parse.Errors.empty()) << Errors(parse);
    EXPECT_EQ(Utf8(parse.File.puzzle().Title), "Урок");
    EXPECT_EQ(Utf8(parse.File.puzzle().row(1).Answer), "кот");
    EXPECT_EQ(Utf8(parse.File.puzzle().row(1).Clue), "Зверь.");
}

TEST(PuzzleFile, ACopyViewsItsOwnText) {
    auto original = std::make_unique<PuzzleFile>(ParsePuzzleFile("title: t\n3. ко[т] | Зверь.\n").File);
    const PuzzleFile copy = *original;
    original.reset();
    EXPECT_EQ(Utf8(copy.puzzle().Title), "t");
    EXPECT_EQ(Utf8(copy.puzzle().row(3).Answer), "кот");
    EXPECT_EQ(copy.puzzle().KeyColumn, 3);
}

struct BadFile {
    const char* name;
    std::string text;
    int line;
    const char* words;  // a part of the message
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.name; }

std::string Rows(int count, const std::string& answer) {
    std::string rows;
    for (int r = 1; r <= count; ++r) rows += std::to_string(r) + ". " + answer + " | Слово.\n";
    return rows;
}

class PuzzleFileErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(PuzzleFileErrors, NamesTheLineAndTheMistake) {
    const BadFile& bad = GetParam();
    const auto parse = ParsePuzzleFile(bad.text);
    ASSERT_EQ(parse.Errors.size(), 1u) << Errors(parse);
    EXPECT_EQ(parse.Errors[0].Line, bad.line);
    EXPECT_NE(parse.Errors[0].Message.find(bad.words), std::string::npos) << parse.Errors[0].Message;
}

const std::string T = "title: t\n";

INSTANTIATE_TEST_SUITE_P(
    Table, PuzzleFileErrors,
    ::testing::Values(
        BadFile{"not_utf8", T + "1. [а]б | В.\n2. \xE0\xE1[\xE2] | x\n", 3, "UTF-8"},
        BadFile{"overlong_utf8", T + "1. [\xC0\xAF] | В.\n", 2, "UTF-8"},
        BadFile{"no_title", "# x\n1. [а]б | В.\n", 1, "title:"},
        BadFile{"empty_title", "title:  \n1. [а]б | В.\n", 1, "пустое название"},
        BadFile{"second_title", T + "title: u\n1. [а]б | В.\n", 2, "первое уже в строке 1"},
        BadFile{"unknown_line", T + "1. [а]б | В.\nпривет\n", 3, "непонятная строка"},
        BadFile{"number_without_dot", T + "1 [а]б | В.\n2. [в]г | Д.\n", 2, "непонятная строка"},
        BadFile{"no_bar", T + "1. [а]б В.\n", 2, "нет «|»"},
        BadFile{"no_answer", T + "1. | В.\n", 2, "нет ответа"},
        BadFile{"no_clue", T + "1. [а]б |  \n", 2, "нет описания"},
        BadFile{"no_brackets", T + "1. аб | В.\n", 2, "нет буквы в квадратных скобках"},
        BadFile{"two_brackets", T + "1. [а][б] | В.\n", 2, "2 буквы в квадратных скобках"},
        BadFile{"empty_brackets", T + "1. а[]б | В.\n", 2, "пустые скобки"},
        BadFile{"two_letters_in_brackets", T + "1. [аб]в | В.\n", 2, "«[аб]» должна стоять одна буква"},
        BadFile{"unclosed_bracket", T + "1. [аб | В.\n", 2, "«[» без «]»"},
        BadFile{"stray_bracket", T + "1. [а]б] | В.\n", 2, "«]» без «[»"},
        BadFile{"yo", T + "1. [ё]ж | В.\n", 2, "1-й знак — буква «ё»"},
        BadFile{"capital", T + "1. [П]ифагор | В.\n", 2, "заглавная буква «П»"},
        BadFile{"latin", T + "1. пи[ф]agor | В.\n", 2,
                "4-й знак — латинская буква «a» (и ещё 3 таких знака)"},
        BadFile{"digit", T + "1. [а]5 | В.\n", 2, "цифра «5»"},
        BadFile{"space", T + "1. [п]рямой угол | В.\n", 2, "пробел"},
        BadFile{"slot_zero", T + "0. [а]б | В.\n", 2, "от 1 до 10"},
        BadFile{"slot_eleven", T + "11. [а]б | В.\n", 2, "номер строки 11"},
        BadFile{"slot_huge", T + "99999999999999999999. [а]б | В.\n", 2, "от 1 до 10"},
        BadFile{"slot_repeated", T + "2. [а]б | В.\n2. [в]г | Д.\n", 3, "уже есть в строке 2"},
        BadFile{"slot_out_of_order", T + "4. [а]б | В.\n3. [в]г | Д.\n", 3, "по возрастанию"},
        BadFile{"no_rows", T + "# только название\n", 2, "нет ни одной строки"},
        BadFile{"too_many_cells", T + Rows(10, "[д]остопримечательность"), 9, "210 букв"},
        BadFile{"too_wide_by_one", T + "1. ааааааааааааааааааааааааа[а] | В.\n2. [б] | В.\n", 2,
                "шире игрового поля на 1 столбец"},
        BadFile{"too_wide_right", T + "1. аааааааааааа[а] | В.\n2. [б]ббббббббббббббб | В.\n", 3,
                "шире игрового поля на 3 столбца"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleFile, WidestBoardThatFitsIsAccepted) {
    // 25 columns: the offset-0 row's check picture reaches the frame's inner edge.
    const auto parse = ParsePuzzleFile(T + "1. аааааааааааааааааааааааа[а] | В.\n10. [б] | В.\n");
    EXPECT_TRUE(parse.Errors.empty()) << Errors(parse);
    EXPECT_EQ(ColumnsBeyondPlayingArea(BuiltInPuzzle), 0);
    const auto layout = ComputeBoardLayout(parse.File.puzzle(), PlayingFormWidth);
    EXPECT_EQ(layout.ColumnSpan, 25);
    EXPECT_GE(CheckPictureLeft(layout, 1), PlayingAreaLeft);
}

TEST(PuzzleFile, EveryMistakeIsReportedInLineOrder) {
    const auto parse = ParsePuzzleFile("3. [а]б | В.\n1. аб | В.\n12. [в] | Г.\nпривет\n5. [д]Е | Ж.\n");
    std::vector<int> lines;
    for (const auto& e : parse.Errors) lines.push_back(e.Line);
    // Line 2 has two: no bracketed letter, and row 1 after row 3.
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 2, 3, 4, 5})) << Errors(parse);
}

TEST(PuzzleFile, EmptyFileLacksTitleAndRows) {
    EXPECT_EQ(Errors(ParsePuzzleFile("")),
              "f:1: нет названия кроссворда: строки «title: …»\n"
              "f:1: нет ни одной строки кроссворда вида «1. о[т]вет | описание»\n");
}

TEST(PuzzleFile, OneHundredFiftyCellsFit) {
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
    for (const char* bad :
         {"\x80", "\xC3", "\xC1\x81", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(DecodeUtf8(bad)) << bad;
    const std::u32string all = U"\u0001\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(all)), all);
}

}  // namespace
}  // namespace crossword
