/*
 * Checks the document behind the crossword maker's form: its fields, the keyword's letters given
 * to rows, the errors placed beside fields, undo, preview and the file text. An edit changes the
 * form; the file text is then made from the form and the text once read, so untouched lines keep
 * their bytes. The puzzle reader serves as the judge, since what the maker writes is parsed again
 * and compared. Helpers turn a document into short strings, such as rows with their marks in
 * brackets, and the tables and random edits compare those.
 */
#include "maker_document.h"
#include "maker_check.h"
#include "maker_messages.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "file_syntax.h"
#include "play.h"
#include "utf8.h"

namespace crossword {
namespace {

using testing::Utf8;

// value() throws when the text does not decode, so a mistyped literal fails the test instead of
// passing on an empty string.
std::u32string U(std::string_view text) { return DecodeUtf8(text).value(); }

// A row as its line writes it: the answer with the key letter in brackets; «_» for an empty row.
std::string Marked(const MakerRow& row) {
    if (row.empty()) return "_";
    if (row.keyLetter == 0) return Utf8(row.answer);
    // keyLetter counts from 1, with 0 for no mark, while substr counts from 0. «линза» with
    // keyLetter 3 is cut at 2 and gives «ли[н]за».
    const auto key = static_cast<std::size_t>(row.keyLetter - 1);
    return Utf8(row.answer.substr(0, key)) + "[" + Utf8(row.answer.substr(key, 1)) + "]" +
           Utf8(row.answer.substr(key + 1));
}

// The rows down to the last one typed, separated by spaces.
std::string MarkedRows(const MakerDocument& d) {
    // Empty rows at the end are left out, but a gap above an answer is kept as «_», so the place
    // of each row can still be read off.
    int last = RowCount;
    while (last > 0 && d.Row(last).empty()) --last;
    std::string rows;
    for (int r = 1; r <= last; ++r) rows += (r > 1 ? " " : "") + Marked(d.Row(r));
    return rows;
}

// The keyword letter of each row, «_» for none.
std::string Letters(const MakerDocument& d) {
    std::u32string letters;
    // A row without a letter returns 0, which becomes «_». The result has one character for each
    // of the ten rows, as in «э_нергия__».
    for (int r = 1; r <= RowCount; ++r) letters += d.KeywordLetterFor(r) ? d.KeywordLetterFor(r) : U'_';
    return Utf8(letters);
}

// A row's errors stand by its answer or its clue; the others by their field.
std::string Where(const MakerField& f) {
    // The random edits test looks such strings up in a set to match the reader's errors with the
    // form's. Answer 3 and clue 3 both give "row 3", so it is enough that an error stands in the
    // right row.
    if (f.kind == MakerField::Kind::Answer || f.kind == MakerField::Kind::Clue)
        return "row " + std::to_string(f.row);
    return std::to_string(static_cast<int>(f.kind)) + ":" + std::to_string(f.line);
}

std::string Name(const MakerField& f) {
    switch (f.kind) {
        case MakerField::Kind::Title:
            return "title";
        case MakerField::Kind::Credit:
            return "credit";
        case MakerField::Kind::Keyword:
            return "keyword";
        case MakerField::Kind::Answer:
            return "answer " + std::to_string(f.row);
        case MakerField::Kind::Clue:
            return "clue " + std::to_string(f.row);
        case MakerField::Kind::Topics:
            return "topics";
        // Leaves the switch for the shared return below. With no default label, compilers can warn
        // when a new kind of field is not handled here.
        case MakerField::Kind::Line:
            break;
    }
    return "line " + std::to_string(f.line);
}

// "answer 2: message", one error a line.
std::string ErrorList(const MakerDocument& d) {
    // Keeps the order of Errors(), so comparing two lists compares the order as well as the words.
    std::string list;
    for (const MakerError& e : d.Errors()) list += Name(e.field) + ": " + e.message + "\n";
    return list;
}

// Types the text as a teacher does, one key at a time.
template <class Set>
void Type(std::string_view text, Set set) {
    // Each call passes the whole text typed so far, as a text field reports it: «кот» arrives as
    // «к», «ко», «кот». The views point into `letters`, so a setter has to copy what it keeps.
    const std::u32string letters = U(text);
    for (std::size_t n = 1; n <= letters.size(); ++n) set(std::u32string_view(letters).substr(0, n));
}

// ---- Keyword alignment

struct Alignment {
    const char* name;
    const char* keyword;
    std::vector<const char*> answers;  // from row 1 down; "" leaves a row empty
    const char* marked;
    const char* letters;
};

// GoogleTest finds this by the type of its argument, so it has to stand in the same namespace as
// the struct. It makes a failure show the case's name instead of raw bytes.
void PrintTo(const Alignment& a, std::ostream* out) { *out << a.name; }

class KeywordAlignment : public ::testing::TestWithParam<Alignment> {};

TEST_P(KeywordAlignment, MarksEachRowOnTheFirstOccurrenceOfItsLetterWhicheverIsTypedFirst) {
    const Alignment& a = GetParam();
    // Three documents reach the same form by different ways: keyword before answers, answers
    // before keyword, and both typed key by key. Each must end with the same marks, so no passing
    // state while typing may leave a trace.
    MakerDocument keywordFirst, answersFirst, typedKeyByKey;
    keywordFirst.SetKeyword(U(a.keyword));
    Type(a.keyword, [&](std::u32string_view k) { typedKeyByKey.SetKeyword(k); });
    for (std::size_t i = 0; i < a.answers.size(); ++i) {
        const int r = static_cast<int>(i + 1);
        keywordFirst.SetAnswer(r, U(a.answers[i]));
        answersFirst.SetAnswer(r, U(a.answers[i]));
        Type(a.answers[i], [&](std::u32string_view text) { typedKeyByKey.SetAnswer(r, text); });
    }
    answersFirst.SetKeyword(U(a.keyword));
    for (const MakerDocument* d : {&keywordFirst, &answersFirst, &typedKeyByKey}) {
        EXPECT_EQ(MarkedRows(*d), a.marked);
        EXPECT_EQ(Letters(*d), a.letters);
        EXPECT_EQ(Utf8(d->Keyword()), a.keyword);
    }
}

// Letters go down the rows that hold answers. For «энергия» over «электрон», an empty row and
// «вена», row 1 gets «э», row 2 is passed, row 3 gets «н», and «ергия» waits in rows 4 to 8. A
// letter its answer lacks is still used up: «сыр» takes the «о» of «кот» and stays unmarked, while
// «тор» below gets its «т».
INSTANTIATE_TEST_SUITE_P(
    Table, KeywordAlignment,
    ::testing::Values(
        Alignment{
            "first_match", "энр", {"электрон", "линза", "ампер"}, "[э]лектрон ли[н]за ампе[р]", "энр_______"},
        Alignment{"first_of_repeated_letters", "ан", {"банан", "нянька"}, "б[а]нан [н]янька", "ан________"},
        Alignment{"missing_letter", "кот", {"кит", "сыр", "тор"}, "[к]ит сыр [т]ор", "кот_______"},
        Alignment{"gaps_between_answers_skipped",
                  "кот",
                  {"кит", "", "сом", "", "тот"},
                  "[к]ит _ с[о]м _ [т]от",
                  "к_о_т_____"},
        // An empty row above is passed over; the letters left wait below the last answer.
        Alignment{"rows_below_the_last_answer_wait_for_the_letters_left",
                  "энергия",
                  {"электрон", "", "вена"},
                  "[э]лектрон _ ве[н]а",
                  "э_нергия__"},
        Alignment{
            "capitals_and_yo_hold_their_letters", "еж", {"Ёлка", "ЕЖИК"}, "[Ё]лка Е[Ж]ИК", "еж________"},
        Alignment{"rows_beyond_a_short_keyword_unmarked",
                  "ко",
                  {"кит", "сом", "тот"},
                  "[к]ит с[о]м тот",
                  "ко________"},
        Alignment{
            "letters_beyond_the_tenth_row_given_to_none", "абвгдежзийк", {"газ"}, "г[а]з", "абвгдежзий"}),
    [](const auto& info) { return std::string(info.param.name); });

// The keyword's letters depend on which rows are empty and nothing else:
// the same rows, filled, cleared or moved in any order, get the same
// letters, and typing in a row below the last answer moves none.
struct RowEdits {
    const char* name;
    const char* keyword;
    std::vector<const char*> edits;  // "3=сок" types an answer, "2=" clears row 2, "1v" / "4^" move a row
    const char* marked;
    const char* letters;
};

void PrintTo(const RowEdits& e, std::ostream* out) { *out << e.name; }

class KeywordLettersAfterEdits : public ::testing::TestWithParam<RowEdits> {};

TEST_P(KeywordLettersAfterEdits, FollowTheRowsThatHoldAnswers) {
    const RowEdits& c = GetParam();
    MakerDocument d;
    d.SetKeyword(U(c.keyword));
    for (const std::string edit : c.edits) {
        // Rows have one digit except 10, recognised by its '1' and '0'. "1=лес" has '=' after the
        // digit and so means row 1. What follows the number is the command.
        const int row = edit[0] == '1' && edit.size() > 1 && edit[1] == '0' ? 10 : edit[0] - '0';
        const std::string rest = edit.substr(row == 10 ? 2 : 1);
        if (rest == "v" || rest == "^") {
            d.MoveRow(row, rest == "v" ? +1 : -1);
        } else if (rest == "=") {
            d.ClearRow(row);
        } else {
            // The first character of the rest is the '=' sign, so the answer starts after it.
            d.SetAnswer(row, U(rest.substr(1)));
        }
        SCOPED_TRACE(edit);
    }
    EXPECT_EQ(MarkedRows(d), c.marked);
    EXPECT_EQ(Letters(d), c.letters);
}

// Clearing row 2 of «лист» moves its «и» to row 3 and «с» to row 4. «сок» has no «и» and «ток» no
// «с», so both lose their marks, and «т» waits in row 5 until «тир» is typed there. With row 10
// typed first, the nine empty rows above are passed over and it gets «к», leaving no row for «от».
INSTANTIATE_TEST_SUITE_P(
    Table, KeywordLettersAfterEdits,
    ::testing::Values(
        RowEdits{"filled_in_order",
                 "лист",
                 {"1=лес", "2=игла", "3=сок", "4=ток"},
                 "[л]ес [и]гла [с]ок [т]ок",
                 "лист______"},
        RowEdits{"filled_from_the_bottom",
                 "лист",
                 {"4=ток", "3=сок", "2=игла", "1=лес"},
                 "[л]ес [и]гла [с]ок [т]ок",
                 "лист______"},
        RowEdits{"filled_from_the_middle",
                 "лист",
                 {"3=сок", "1=лес", "4=ток", "2=игла"},
                 "[л]ес [и]гла [с]ок [т]ок",
                 "лист______"},
        // A row cleared is passed over at once, not later when a row below is typed.
        RowEdits{"a_row_cleared",
                 "лист",
                 {"1=лес", "2=игла", "3=сок", "4=ток", "2="},
                 "[л]ес _ сок ток",
                 "л_ист_____"},
        RowEdits{"a_row_cleared_then_one_typed_below",
                 "лист",
                 {"1=лес", "2=игла", "3=сок", "4=ток", "2=", "5=тир"},
                 "[л]ес _ сок ток [т]ир",
                 "л_ист_____"},
        RowEdits{"a_row_cleared_and_typed_again",
                 "лист",
                 {"1=лес", "2=игла", "3=сок", "4=ток", "2=", "2=ива"},
                 "[л]ес [и]ва [с]ок [т]ок",
                 "лист______"},
        RowEdits{"a_row_moved_down_and_back",
                 "лист",
                 {"1=лес", "2=игла", "3=сок", "4=ток", "1v", "2v", "3v", "4^", "3^", "2^"},
                 "[л]ес [и]гла [с]ок [т]ок",
                 "лист______"},
        RowEdits{"the_answers_moved_below_a_gap",
                 "кот",
                 {"1=кит", "2=сом", "2v", "1v"},
                 "_ [к]ит с[о]м",
                 "_кот______"},
        RowEdits{"the_tenth_row_typed_first", "кот", {"10=тир"}, "_ _ _ _ _ _ _ _ _ тир", "_________к"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakerKeyword, ThePreviewStandsTheMarkedLettersInOneColumnAsTheReaderDoes) {
    MakerDocument d;
    d.SetTitle(U"Физика");
    d.SetKeyword(U"энр");
    const char* rows[][2] = {{"электрон", "Частица."}, {"линза", "Стекло."}, {"ампер", "Ток."}};
    // Rows count from 1 and the array from 0. The comma joins the two calls into the loop's single
    // statement.
    for (int r = 1; r <= 3; ++r) d.SetAnswer(r, U(rows[r - 1][0])), d.SetClue(r, U(rows[r - 1][1]));
    const PuzzleFile preview = d.Preview();
    const Puzzle& p = preview.puzzle();
    const auto parse =
        ParsePuzzleFile("title: Физика\n1. [э]лектрон | Частица.\n2. ли[н]за | Стекло.\n3. ампе[р] | Ток.\n");
    const Puzzle& read = parse.File.puzzle();
    // «ампер» has four letters before its marked «р», more than the other two answers have before
    // theirs, so the common column is the fifth.
    EXPECT_EQ(p.KeyColumn, 5);
    EXPECT_EQ(p.KeyColumn, read.KeyColumn);
    for (int r = 1; r <= RowCount; ++r) EXPECT_EQ(p.row(r).Offset, read.row(r).Offset) << r;
    EXPECT_EQ(Utf8(crossword::Keyword(p)), "энр");
}

TEST(MakerKeyword, AMarkMovesToAnotherOccurrenceOfItsLetterAndStaysThroughEdits) {
    MakerDocument d;
    d.SetKeyword(U"а");
    d.SetAnswer(1, U"банан");
    EXPECT_EQ(MarkedRows(d), "б[а]нан");
    d.MarkKeyLetter(1, 4);
    EXPECT_EQ(MarkedRows(d), "бан[а]н");
    // A typed keyword fixes which letter this row may be marked on, so a mark on another letter,
    // or past the end, is ignored and the old one stays.
    d.MarkKeyLetter(1, 3);  // «н» is not the keyword's letter
    d.MarkKeyLetter(1, 9);  // beyond the answer
    EXPECT_EQ(MarkedRows(d), "бан[а]н");
    d.SetAnswer(1, U"бананы");
    // The mark belongs to the letter, not to its number: with a «б» put in front, the marked «а»
    // moves from place 4 to place 5, although an earlier «а» stands at place 3.
    d.SetAnswer(1, U"ббананы");
    EXPECT_EQ(MarkedRows(d), "ббан[а]ны");
    d.SetAnswer(1, U"ббаны");  // the marked «а» deleted: the first one left is marked
    EXPECT_EQ(MarkedRows(d), "бб[а]ны");
    d.SetKeyword(U"н");
    EXPECT_EQ(MarkedRows(d), "бба[н]ы");
    // A row without a clue is still written with its bar, and nothing follows the bar.
    EXPECT_EQ(d.FileText().substr(d.FileText().find("1. ")), "1. бба[н]ы |\n");
}

TEST(MakerKeyword, AnswersFirstTheMarksSpellTheKeyword) {
    MakerDocument d;
    d.SetAnswer(1, U"кот");
    d.SetAnswer(2, U"сом");
    d.SetAnswer(4, U"тук");
    EXPECT_EQ(MarkedRows(d), "кот сом _ тук");
    // As long as no keyword is typed and no letter marked, no row is given a letter, even though
    // three rows hold answers.
    EXPECT_EQ(Letters(d), "__________");
    d.MarkKeyLetter(1, 3);
    d.MarkKeyLetter(2, 2);
    d.MarkKeyLetter(4, 1);
    // Without a typed keyword, the keyword is read off the marks from the top row down, here «т»,
    // «о», «т». Each new mark changes it at once.
    EXPECT_EQ(Utf8(d.Keyword()), "тот");
    d.MarkKeyLetter(1, 1);
    EXPECT_EQ(Utf8(d.Keyword()), "кот");
    // The mark follows its letter through the answer's edits, and a new
    // answer is marked where it holds the letter the old one was marked on.
    d.SetAnswer(2, U"осом");
    EXPECT_EQ(MarkedRows(d), "[к]от ос[о]м _ [т]ук");
    d.SetAnswer(2, U"дом");
    EXPECT_EQ(MarkedRows(d), "[к]от д[о]м _ [т]ук");
    d.SetAnswer(2, U"дым");
    EXPECT_EQ(MarkedRows(d), "[к]от дым _ [т]ук");
    // «дым» has no «о», so its row loses the mark and adds nothing to the spelled keyword.
    EXPECT_EQ(Utf8(d.Keyword()), "кт");
    // A keyword typed then gives the rows their letters.
    d.SetKeyword(U"кыт");
    EXPECT_EQ(MarkedRows(d), "[к]от д[ы]м _ [т]ук");
}

TEST(MakerKeyword, AnEmptiedKeywordStaysEmptyUntilALetterIsMarked) {
    MakerDocument d;
    d.SetKeyword(U"к");
    d.SetAnswer(1, U"кок");
    d.SetKeyword(U"");
    // Emptying the keyword is not the same as having typed none: the mark on «к» remains, yet the
    // keyword is not spelled from it. The next mark set by hand brings the spelling back.
    EXPECT_EQ(Utf8(d.Keyword()), "");
    EXPECT_EQ(MarkedRows(d), "[к]ок");
    d.MarkKeyLetter(1, 2);
    EXPECT_EQ(Utf8(d.Keyword()), "о");
}

// ---- Errors per field

struct FieldErrors {
    const char* name;
    std::string file;
    const char* keyword;                // typed after reading the file; nullptr: none
    std::vector<std::string> expected;  // "field: part of the message", in the form's order
};

void PrintTo(const FieldErrors& e, std::ostream* out) { *out << e.name; }

class MakerErrors : public ::testing::TestWithParam<FieldErrors> {};

TEST_P(MakerErrors, NameTheFieldWithTheReadersMessage) {
    const FieldErrors& c = GetParam();
    MakerDocument d = MakerDocument::FromFileText(c.file);
    if (c.keyword) d.SetKeyword(U(c.keyword));
    const auto errors = d.Errors();
    // An assertion that ends the test, because the loop below uses one index for both lists.
    ASSERT_EQ(errors.size(), c.expected.size()) << ErrorList(d);
    for (std::size_t i = 0; i < errors.size(); ++i) {
        const std::string& want = c.expected[i];
        const std::size_t colon = want.find(": ");
        EXPECT_EQ(Name(errors[i].field), want.substr(0, colon)) << ErrorList(d);
        // The expected text need only be contained in the message, so the table may name its
        // telling part. The field before the first colon has to match in full.
        EXPECT_NE(errors[i].message.find(want.substr(colon + 2)), std::string::npos) << ErrorList(d);
    }
    EXPECT_EQ(d.Playable(), errors.empty());
    // Without a keyword typed, one for each of --check's, in the form's words.
    if (!c.keyword) {
        // Compared only without a typed keyword, because a typed one can add errors of the maker's
        // own that the reader does not know.
        EXPECT_EQ(errors.size(), ParsePuzzleFile(d.FileText()).Errors.Count());
    }
}

const std::string T = "title: t\n";

std::string Rows(int count, const std::string& answer) {
    std::string rows;
    for (int r = 1; r <= count; ++r) rows += std::to_string(r) + ". " + answer + " | Слово.\n";
    return rows;
}

// The cell limit is reported at the row that passes it: each answer has 21 letters, seven rows
// make 147 of the 150 cells, and the eighth would make 168. The width case has 26 columns, one
// more than the board takes. In the keyword cases «кот» over two answers gives «о» to «сыр», which
// lacks it, and leaves «т» asking for an answer in row 3.
INSTANTIATE_TEST_SUITE_P(
    Table, MakerErrors,
    ::testing::Values(
        FieldErrors{"playable", T + "credit: я\n1. [к]от | З.\n", nullptr, {}},
        FieldErrors{
            "empty_title", "title:\n1. [к]от | З.\n", nullptr, {"title: Впишите заголовок кроссворда."}},
        FieldErrors{"no_title", "# x\n1. [к]от | З.\n", nullptr, {"title: Впишите заголовок кроссворда."}},
        FieldErrors{"latin_look_alike",
                    T + "1. [к]oт | З.\n",
                    nullptr,
                    {"answer 1: В ответе «кoт» 2-й знак — латинская «o», похожая на русскую «о»"}},
        FieldErrors{"yo", T + "2. [ё]ж | З.\n", nullptr, {"answer 2: 1-й знак — буква «ё»"}},
        FieldErrors{"capital", T + "1. [К]от | З.\n", nullptr, {"answer 1: заглавная буква «К»"}},
        FieldErrors{"no_clue", T + "3. [к]от |\n", nullptr, {"clue 3: Впишите описание."}},
        FieldErrors{"no_answer", T + "3. | Зверь.\n", nullptr, {"answer 3: Впишите ответ."}},
        FieldErrors{"no_answer_nor_clue",
                    T + "3. |\n",
                    nullptr,
                    {"answer 3: Впишите ответ.", "clue 3: Впишите описание."}},
        FieldErrors{"no_key_letter", T + "1. кот | З.\n", nullptr, {"answer 1: Отметьте ключевую букву"}},
        FieldErrors{
            "two_key_letters", T + "1. [к][о]т | З.\n", nullptr, {"answer 1: Отметьте одну ключевую букву."}},
        FieldErrors{"no_rows", T, nullptr, {"answer 1: Впишите хотя бы одну строку"}},
        FieldErrors{"too_many_cells",
                    T + Rows(10, "[д]остопримечательность"),
                    nullptr,
                    {"answer 8: В ответах 210 букв, а клеток на поле не больше 150"}},
        FieldErrors{"too_wide",
                    T + "1. ааааааааааааааааааааааааа[а] | В.\n2. [б] | В.\n",
                    nullptr,
                    {"answer 1: шире игрового поля на 1 столбец"}},
        FieldErrors{"unreadable_line",
                    T + "1. [к]от | З.\nпривет\n",
                    nullptr,
                    {"line 3: Непонятная строка «привет»"}},
        FieldErrors{"second_title",
                    T + "title: u\n1. [к]от | З.\n",
                    nullptr,
                    {"line 2: Второе «title:»: первое уже в строке 1"}},
        FieldErrors{"row_without_bar", T + "1. [к]от З.\n", nullptr, {"line 2: Нет «|»"}},
        FieldErrors{"row_repeated",
                    T + "2. [к]от | З.\n2. [с]ом | Р.\n",
                    nullptr,
                    {"line 3: Строка 2 уже есть в строке 2 файла"}},
        FieldErrors{"row_out_of_order",
                    T + "4. [к]от | З.\n3. [с]ом | Р.\n",
                    nullptr,
                    {"line 3: строки идут по возрастанию номеров"}},
        FieldErrors{"not_utf8", T + "1. [к]от | З.\n\xE0\xE1\n", nullptr, {"line 3: не в кодировке UTF-8"}},
        FieldErrors{"several_fields",
                    "title:\n1. [к]Oт | З.\n2. [с]ом |\nмусор\n3. [д]ом | Ж.\n3. [т]ок | Ж.\n",
                    nullptr,
                    {"title: Впишите заголовок", "answer 1: латинская «O»", "clue 2: Впишите описание",
                     "line 4: Непонятная строка «мусор»", "line 6: Строка 3 уже есть в строке 5 файла"}},
        // The maker's own: the keyword typed and the rows it gives letters to.
        FieldErrors{"answer_lacks_its_letter",
                    T + "1. [к]ит | З.\n2. [с]ыр | Р.\n",
                    "кот",
                    {"answer 2: В ответе нет буквы «о» ключевого слова.",
                     "answer 3: Нужен ответ с буквой «т» ключевого слова."}},
        FieldErrors{"row_beyond_the_keyword",
                    T + "1. [к]ит | З.\n2. [о]са | Р.\n",
                    "к",
                    {"answer 2: Для этой строки нет буквы в ключевом слове «к»."}},
        FieldErrors{
            "keyword_capital",
            T + "1. [к]ит | З.\n",
            "К",
            {"keyword: В ключевом слове «К» 1-й знак — заглавная буква «К»: пишите строчные; в клетки "
             "вводятся только строчные русские буквы а..я."}},
        FieldErrors{"keyword_latin",
                    T + "1. [к]ит | З.\n2. [с]ом | Р.\n",
                    "кo",
                    {"keyword: 2-й знак — латинская «o», похожая на русскую «о»",
                     "answer 2: В ответе нет буквы «o» ключевого слова."}},
        FieldErrors{"keyword_longer_than_the_rows",
                    T + Rows(10, "[а]"),
                    "ааааааааааа",
                    {"keyword: В ключевом слове 11 букв, а строк в кроссворде 10."}}),
    [](const auto& info) { return std::string(info.param.name); });

// The maker places the reader's errors by their kind, never by their
// words: a message worded anew stays beside its field.
TEST(MakerErrors, StandBesideTheirFieldByKindWhateverTheirWords) {
    using K = FileErrorKind;
    // The fields an error may start from: one of a row, the title, and a line the form does not
    // show. The table gives the result for each of the three.
    const MakerField answer3{MakerField::Kind::Answer, 3}, title{MakerField::Kind::Title},
        line7{MakerField::Kind::Line, 0, 7};
    struct Case {
        K kind;
        MakerField inRow, inTitle,
            inLine;  // placed from a row's line, the title's, a line the form does not show
    };
    const MakerField clue3{MakerField::Kind::Clue, 3}, first{MakerField::Kind::Answer, 1};
    // In this table an error keeps the field its line belongs to, with three exceptions. A missing
    // title goes to the title and missing rows to the first answer, wherever they were found, and
    // a missing clue moves from the row's answer to its clue.
    const Case cases[] = {
        {K::NotUtf8, answer3, title, line7},
        {K::UnknownLine, answer3, title, line7},
        {K::RepeatedSetting, answer3, title, line7},
        {K::EmptyTitle, answer3, title, line7},
        {K::NoTitle, title, title, title},
        {K::NoRows, first, first, first},
        {K::NoBar, answer3, title, line7},
        {K::NoAnswer, answer3, title, line7},
        {K::NoClue, clue3, title, line7},
        {K::UnclosedBracket, answer3, title, line7},
        {K::BadBrackets, answer3, title, line7},
        {K::StrayBracket, answer3, title, line7},
        {K::NoKeyLetter, answer3, title, line7},
        {K::SeveralKeyLetters, answer3, title, line7},
        {K::UntypableLetter, answer3, title, line7},
        {K::RowNumberOutOfRange, answer3, title, line7},
        {K::RepeatedRow, answer3, title, line7},
        {K::RowOutOfOrder, answer3, title, line7},
        {K::TooManyCells, answer3, title, line7},
        {K::TooWide, answer3, title, line7},
        {K::TextTooLong, answer3, title, line7},
        {K::UnseenCharacter, answer3, title, line7},
    };
    // Stops the build when the table and the enumeration differ in size. It counts on
    // UnseenCharacter being the last kind and on the kinds being numbered from 0 without gaps.
    static_assert(std::size(cases) == static_cast<std::size_t>(K::UnseenCharacter) + 1, "every kind");
    for (const Case& c : cases) {
        const int k = static_cast<int>(c.kind);
        EXPECT_EQ(FieldOfReaderError(c.kind, answer3), c.inRow) << k;
        EXPECT_EQ(FieldOfReaderError(c.kind, title), c.inTitle) << k;
        EXPECT_EQ(FieldOfReaderError(c.kind, line7), c.inLine) << k;
    }
}

TEST(MakerErrors, AreFoundInEveryRowEvenPastTheReadersTwentieth) {
    // Three mistakes a row: more than a report of the whole file names.
    MakerDocument d;
    for (int r = 1; r <= RowCount; ++r) d.SetAnswer(r, U"Ёж1");
    // Makes sure that the case is a real one: the reader has to find more errors than it keeps, or
    // the counts below would show nothing new.
    ASSERT_GT(ParsePuzzleFile(d.FileText()).Errors.Count(), MaxReportedErrors);
    // Slot 0 takes the errors whose field has no row, such as the one for the missing title, so
    // they do not disturb the counts of rows 1 to 10.
    std::array<int, RowCount + 1> perRow{};
    for (const MakerError& e : d.Errors()) ++perRow[static_cast<std::size_t>(e.field.row)];
    for (int r = 1; r <= RowCount; ++r)
        EXPECT_EQ(perRow[static_cast<std::size_t>(r)], 3) << r << ErrorList(d);
}

// ---- The file text

std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode, so that the line ends reach the test as they are in the file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct HandWritten {
    const char* name;
    std::string text;
};

void PrintTo(const HandWritten& h, std::ostream* out) { *out << h.name; }

class MakerRoundTrip : public ::testing::TestWithParam<HandWritten> {};

TEST_P(MakerRoundTrip, GivesBackTheBytesOfAFileReadAndNotChanged) {
    // Reading alone must leave no trace: the same bytes come back, the document does not count as
    // changed, and there is no step to undo. This holds for texts full of mistakes as well.
    const MakerDocument d = MakerDocument::FromFileText(GetParam().text);
    EXPECT_TRUE(d.FileText() == GetParam().text) << d.FileText();
    EXPECT_FALSE(d.Modified());
    EXPECT_FALSE(d.CanUndo());
}

// The nul_bytes case passes a length, because a std::string made from a bare literal ends at its
// first NUL.
INSTANTIATE_TEST_SUITE_P(
    Table, MakerRoundTrip,
    ::testing::Values(
        HandWritten{
            "bom_crlf_comments",
            "\xEF\xBB\xBF# Физика\r\n\r\ntitle:   Кроссворд «Физика»  \r\ncredit: Учитель\r\n"
            "1. [э]лектрон | Частица.\r\n  2.ли[н]за|Прозрачное тело | свет.\r\n4. ампе[р] | Ток.\r\n"},
        HandWritten{"no_final_line_end", "title: t\n# c\n1. [к]от | Зверь."},
        HandWritten{"carriage_returns_and_tabs", "title:\t Урок \v\r\n1.  \t[к]от\t| Зверь.\r\r\r\n\t\n"},
        HandWritten{"mixed_line_ends", "title: t\r\n1. [к]от | З.\n\r\n# x\r"}, HandWritten{"empty", ""},
        HandWritten{"one_blank_line", "\n"}, HandWritten{"only_comments", "# a\n#b\n   # c\n"},
        HandWritten{"mistakes_everywhere",
                    "Title: x\ntitle:\n1 [к]от | З.\n1. [К]oт |\n1. [с]ом | Р.\n0. [а] | Б.\n11. [а] | Б.\n"
                    "3. [а][б]] | в\n2. [г] | Д.\n\xE0\xE1\xE2\nпривет\n"},
        HandWritten{"keyword_comment", "# keyword: кот\ntitle: t\n1. [к]ит | З.\n"},
        HandWritten{"nul_bytes", std::string("title: t\n1. [к]о\0т | З.\0\n", 26)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakerRoundTrip, GivesBackTheBytesOfEveryExampleAndParserSeed) {
    int files = 0;
    for (const char* dir : {BOARDS_DIR, PARSER_CORPUS_DIR})
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string text = ReadAll(entry.path());
            const MakerDocument d = MakerDocument::FromFileText(text);
            EXPECT_TRUE(d.FileText() == text) << entry.path();
            ++files;
        }
    // Guards against a loop that passes because the folders were empty.
    EXPECT_GE(files, 10);
}

// Written unevenly on purpose of the comparisons below: a byte order mark, CR LF line ends,
// doubled blanks, an indented row, a bar without blanks and no line end after the last comment. A
// line that was rewritten without need loses this spacing and is noticed.
const std::string Physics =
    "\xEF\xBB\xBF# Физика, 7 «Б»\r\n"
    "title:  Физика \r\n"
    "\r\n"
    "# слова\r\n"
    "1.  [э]лектрон|Частица.\r\n"
    "  4. ампе[р] | Ток.\r\n"
    "# конец";

TEST(MakerFileText, RewritesOnlyTheChangedFieldsLinesAndKeepsCommentsWhereTheyWere) {
    MakerDocument d = MakerDocument::FromFileText(Physics);
    d.SetClue(1, U"Частица с зарядом.");
    d.SetAnswer(2, U"линза");
    d.SetClue(2, U"Стекло.");
    d.MarkKeyLetter(2, 3);
    d.SetCredit(U"Учитель");
    d.ClearRow(4);
    d.SetAnswer(10, U"кот");
    d.SetClue(10, U"Зверь.");
    d.MarkKeyLetter(10, 1);
    // Row 1 was changed and gets the regular spacing, while the title keeps its two blanks. New
    // lines take the file's CR LF and their own places: the credit after the title, row 2 after
    // row 1, and row 10 before the closing comment. The line of the cleared row 4 is gone.
    EXPECT_EQ(d.FileText(),
              "\xEF\xBB\xBF# Физика, 7 «Б»\r\n"
              "title:  Физика \r\n"
              "credit: Учитель\r\n"
              "\r\n"
              "# слова\r\n"
              "1. [э]лектрон | Частица с зарядом.\r\n"
              "2. ли[н]за | Стекло.\r\n"
              "10. [к]от | Зверь.\r\n"
              "# конец");
    EXPECT_EQ(Utf8(d.Keyword()), "энк");
    while (d.CanUndo()) d.Undo();
    // Undoing each step brings back the original bytes too, not just equal fields, so the form
    // counts as unchanged.
    EXPECT_EQ(d.FileText(), Physics);
    EXPECT_FALSE(d.Modified());
}

TEST(MakerFileText, AFieldChangedBackToWhatItReadKeepsItsLineAsWritten) {
    MakerDocument d = MakerDocument::FromFileText(Physics);
    // Whether a line is rewritten depends on its field's present value, not on whether it was
    // edited. «электрон» became «электроны» and went back, so its line keeps the bar without
    // blanks.
    d.SetTitle(U"Физика 7");
    d.SetAnswer(1, U"электроны");
    d.SetAnswer(1, U"электрон");
    d.SetTitle(U"Физика");
    EXPECT_EQ(d.FileText(), Physics);
}

TEST(MakerFileText, ANewCrosswordGetsAHeaderAndItsFieldsInTheFilesOrder) {
    MakerDocument d;
    EXPECT_FALSE(d.Modified());
    const std::string header = d.FileText().substr(0, d.FileText().find("title:"));
    EXPECT_TRUE(header.starts_with("# ")) << header;
    d.SetAnswer(2, U"линза");
    d.SetClue(2, U"Стекло.");
    d.SetKeyword(U"эн");
    d.SetAnswer(1, U"электрон");
    d.SetClue(1, U"Частица.");
    d.SetCredit(U"Учитель физики");
    d.SetTitle(U"Физика");
    // The fields were set from the bottom up and are written in the file's own order. The typed
    // keyword goes into a comment line, which the puzzle reader passes over and the maker reads
    // back below.
    EXPECT_EQ(d.FileText(), header +
                                "title: Физика\n"
                                "credit: Учитель физики\n"
                                "# keyword: эн\n"
                                "1. [э]лектрон | Частица.\n"
                                "2. ли[н]за | Стекло.\n");
    EXPECT_TRUE(d.Playable()) << ErrorList(d);
    const MakerDocument again = MakerDocument::FromFileText(d.FileText());
    EXPECT_EQ(Utf8(again.Keyword()), "эн");
    EXPECT_EQ(MarkedRows(again), "[э]лектрон ли[н]за");
}

TEST(MakerFileText, KeepsNoLineBreakNorBracketTyped) {
    MakerDocument d;
    d.SetTitle(U"Физика\nи химия");
    d.SetAnswer(1, U"ли[н]за|\r\n");
    d.SetClue(1, U"Стекло | линза\r\nи свет");
    d.MarkKeyLetter(1, 3);
    EXPECT_EQ(Utf8(d.Title()), "Физика и химия");
    EXPECT_EQ(Utf8(d.Row(1).answer), "линза");
    const std::string text = d.FileText();
    // A line break would split the line when read back, so it becomes blanks, two for CR LF. The
    // answer also loses its brackets and bar, which would be taken for marks and the separator.
    // The clue keeps its bar, since the first bar on a line ends the answer.
    EXPECT_NE(text.find("title: Физика и химия\n1. ли[н]за | Стекло | линза  и свет\n"), std::string::npos)
        << text;
}

// ---- Drafts

TEST(MakerDraft, KeepsWhatItCannotShowAndCorrectsTheRestInTheForm) {
    const std::string draft =
        "title: Черновик\n"
        "1. [к]oт | Зверь.\n"
        "мусор\n"
        "2. [П]ифагор | Математик.\n";
    MakerDocument d = MakerDocument::FromFileText(draft);
    // The Latin «o» stays in the form so that the teacher can correct it. The preview, which takes
    // rows without mistakes, leaves out this row and the one with a capital.
    EXPECT_EQ(Utf8(d.Row(1).answer), "кoт");
    EXPECT_EQ(d.Row(2).keyLetter, 1);
    EXPECT_FALSE(d.Preview().puzzle().used(1));
    EXPECT_FALSE(d.Preview().puzzle().used(2));
    d.SetAnswer(1, U"кот");
    d.FixLetters(2);
    // The expected words are taken from the reader itself, given the same stray line, so a new
    // wording there does not break this test.
    EXPECT_EQ(ErrorList(d),
              "line 3: " + Sentence(ParsePuzzleFile("title: t\nмусор\n").Errors.Kept()[0].Message) + "\n");
    EXPECT_EQ(d.FileText(), "title: Черновик\n1. [к]от | Зверь.\nмусор\n2. [п]ифагор | Математик.\n");
    EXPECT_EQ(*d.FieldOfLine(3), (MakerField{MakerField::Kind::Line, 0, 3}));
    // Puts "# " before the stray line, which makes it a comment and the crossword playable. It is
    // a step like other edits, and the Undo below brings the bare line back.
    d.CommentOutStrayLines();
    EXPECT_EQ(d.FileText(), "title: Черновик\n1. [к]от | Зверь.\n# мусор\n2. [п]ифагор | Математик.\n");
    EXPECT_TRUE(d.Playable()) << ErrorList(d);
    d.Undo();
    EXPECT_NE(d.FileText().find("\nмусор\n"), std::string::npos);
}

TEST(MakerDraft, NamesALineTheFormDoesNotShowThatTheReaderWouldPlay) {
    MakerDocument d =
        MakerDocument::FromFileText("title: t\ncredit: А\ncredit: Б\n3. [к]от | З.\n3. [с]ом | Р.\n");
    EXPECT_EQ(Utf8(d.Credit()), "А");
    // The form shows the first credit and the first row 3; the second ones are reported as
    // repeats. Once the first credit is emptied and the first row 3 has moved to 2, the leftover
    // lines repeat nothing and the reader would accept them, though the form does not show them.
    // The maker therefore reports them itself.
    d.SetCredit(U"");
    d.MoveRow(3, -1);
    EXPECT_EQ(d.FileText(), "title: t\ncredit: Б\n2. [к]от | З.\n3. [с]ом | Р.\n");
    EXPECT_EQ(ErrorList(d),
              "line 2: Строка «credit:», которой нет в форме: сделайте её комментарием.\n"
              "line 4: Строка 3 кроссворда, которой нет в форме: сделайте её комментарием.\n");
    const PuzzleFile preview = d.Preview();
    EXPECT_TRUE(preview.puzzle().used(2));
    EXPECT_FALSE(preview.puzzle().used(3));
    // The preview goes by the form, not by the file text, so the leftover credit and row do not
    // appear in it.
    EXPECT_EQ(Utf8(preview.ShownCredit()), "");
    d.CommentOutStrayLines();
    EXPECT_TRUE(d.Playable()) << ErrorList(d);
}

TEST(MakerDraft, KeepsAKeywordTheAnswersDoNotSpellYet) {
    MakerDocument d;
    d.SetTitle(U"Физика");
    d.SetKeyword(U"энергия");
    d.SetAnswer(1, U"электрон");
    d.SetClue(1, U"Частица.");
    d.SetAnswer(3, U"вена");
    EXPECT_FALSE(d.Playable());
    const std::string text = d.FileText();
    // The marks spell only «эн» so far, and the comment line keeps the rest of the keyword.
    // Reading it back gives the waiting letters their places again, «э_нергия__», together with
    // the same errors.
    EXPECT_NE(text.find("title: Физика\n# keyword: энергия\n1. [э]лектрон | Частица.\n3. ве[н]а |\n"),
              std::string::npos)
        << text;
    MakerDocument again = MakerDocument::FromFileText(text);
    EXPECT_EQ(again.FileText(), text);
    EXPECT_FALSE(again.Modified());
    EXPECT_EQ(Utf8(again.Keyword()), "энергия");
    EXPECT_EQ(Letters(again), "э_нергия__");
    EXPECT_EQ(ErrorList(again), ErrorList(d));
    // With row 2 filled as well, the three letters fall on rows 1, 2 and 3: «электрон», «неон» and
    // «вена», whose mark moves from «н» to «е».
    d.SetKeyword(U"эне");
    d.SetAnswer(2, U"неон");
    d.SetClue(2, U"Газ.");
    d.SetClue(3, U"Сосуд.");
    EXPECT_TRUE(d.Playable()) << ErrorList(d);
    // Answers first, the keyword the marks spell needs no comment.
    MakerDocument spelled = MakerDocument::FromFileText("title: t\n1. [к]от | З.\n");
    spelled.MarkKeyLetter(1, 2);
    EXPECT_EQ(spelled.FileText(), "title: t\n1. к[о]т | З.\n");
}

TEST(MakerDraft, AMarkAwayFromAKeptKeywordsLetterMovesOntoItWhenRead) {
    MakerDocument d = MakerDocument::FromFileText("# keyword: о\ntitle: t\n1. [к]от | З.\n");
    EXPECT_EQ(MarkedRows(d), "к[о]т");
    // Moving the mark makes the form differ from the file that was read, so it counts as changed
    // before the first edit.
    EXPECT_TRUE(d.Modified());
    EXPECT_EQ(d.FileText(), "# keyword: о\ntitle: t\n1. к[о]т | З.\n");
}

// ---- Rows

MakerDocument AnswersFirst(std::initializer_list<const char*> marked) {
    std::string text = "title: t\n";
    int r = 0;
    // An empty string leaves its row out but still counts, so the rows after it keep their
    // numbers. Each clue is the row's first number, which shows later where a moved row came from.
    for (const char* row : marked) {
        ++r;
        if (*row) text += std::to_string(r) + ". " + row + " | " + std::to_string(r) + ".\n";
    }
    return MakerDocument::FromFileText(text);
}

TEST(MakerRows, MoveWithTheirMarksAndTheKeywordSpellsTheNewOrder) {
    MakerDocument d = AnswersFirst({"[к]от", "с[о]м", "[т]ук"});
    // A step of one swaps two neighbours, and the neighbour may be empty: moving row 3 down leaves
    // a gap in its place. Marks and clues go along, and the keyword, not being typed, is spelled
    // anew from the marks.
    d.MoveRow(1, +1);
    EXPECT_EQ(MarkedRows(d), "с[о]м [к]от [т]ук");
    EXPECT_EQ(Utf8(d.Keyword()), "окт");
    EXPECT_EQ(Utf8(d.Row(1).clue), "2.");
    d.MoveRow(3, -1);
    EXPECT_EQ(MarkedRows(d), "с[о]м [т]ук [к]от");
    d.MoveRow(3, +1);
    EXPECT_EQ(MarkedRows(d), "с[о]м [т]ук _ [к]от");
    d.MoveRow(1, +3);  // the rows between move up by one
    EXPECT_EQ(MarkedRows(d), "[т]ук _ [к]от с[о]м");
    const std::string before = d.FileText();
    // Moves past the first or the last row and a move by 0 change nothing, so the file text has to
    // stay the same.
    d.MoveRow(1, -1);
    d.MoveRow(RowCount, +1);
    d.MoveRow(2, 0);
    EXPECT_EQ(d.FileText(), before);
    d.ClearRow(1);
    EXPECT_EQ(MarkedRows(d), "_ _ [к]от с[о]м");
    EXPECT_EQ(Utf8(d.Keyword()), "ко");
    EXPECT_EQ(d.FileText(), "title: t\n3. [к]от | 1.\n4. с[о]м | 2.\n");
}

TEST(MakerRows, MovedUnderATypedKeywordTakeTheLetterOfTheirNewPlace) {
    MakerDocument d;
    d.SetKeyword(U"кот");
    d.SetAnswer(1, U"кит");
    d.SetAnswer(2, U"сом");
    d.SetAnswer(3, U"тот");
    // A typed keyword belongs to the places, not to the answers. After the swap «сом» stands under
    // «к» and «кит» under «о», neither has its letter, and both lose their marks until they are
    // swapped back.
    d.MoveRow(1, +1);
    EXPECT_EQ(MarkedRows(d), "сом кит [т]от");
    EXPECT_NE(ErrorList(d).find("answer 1: В ответе нет буквы «к» ключевого слова."), std::string::npos)
        << ErrorList(d);
    d.MoveRow(2, -1);
    EXPECT_EQ(MarkedRows(d), "[к]ит с[о]м [т]от");
    // Cleared, a row is a gap the letters pass, and the letter left waits below the last answer.
    d.ClearRow(2);
    // With row 2 empty, «о» goes to row 3 and moves the mark there from «т» to «о», while «т»
    // waits in row 4.
    EXPECT_EQ(MarkedRows(d), "[к]ит _ т[о]т");
    EXPECT_EQ(Letters(d), "к_от______");
    EXPECT_NE(ErrorList(d).find("answer 4: Нужен ответ с буквой «т» ключевого слова."), std::string::npos)
        << ErrorList(d);
    d.SetKeyword(U"кт");
    EXPECT_EQ(Letters(d), "к_т_______");
}

struct Fix {
    const char* typed;
    const char* fixed;
};

TEST(MakerRows, FixLettersWritesYoAsYeAndCapitalsLowercaseKeepingTheMark) {
    // A mark keeps its place, since each letter is replaced by exactly one. The Latin «o» is left
    // as it is, because only «ё» and capitals are rewritten, and so is the hyphen.
    for (const Fix& f : {Fix{"[Ё]лка", "[е]лка"}, Fix{"ПИФА[Г]ОР", "пифа[г]ор"}, Fix{"[к]oт", "[к]oт"},
                         Fix{"ЁЖ[И]К-Ё", "еж[и]к-е"}}) {
        MakerDocument d = AnswersFirst({f.typed});
        d.FixLetters(1);
        EXPECT_EQ(MarkedRows(d), f.fixed) << f.typed;
    }
    MakerDocument d;
    d.SetKeyword(U"ЁЖ");
    // Row 0 stands for the keyword field here, and the correction is a single step to undo.
    d.FixLetters(0);
    EXPECT_EQ(Utf8(d.Keyword()), "еж");
    d.Undo();
    EXPECT_EQ(Utf8(d.Keyword()), "ЁЖ");
}

// ---- Undo and redo

TEST(MakerUndo, TypingInOneFieldIsOneStepUntilAnotherFieldOrEditComes) {
    // These lines make five steps: the title, «кот», the mark, «котик», and the title again. The
    // second run of typing in the answer is a step of its own because the mark came between them.
    // The undos below take them back one at a time.
    MakerDocument d;
    Type("Физика", [&](std::u32string_view t) { d.SetTitle(t); });
    Type("кот", [&](std::u32string_view t) { d.SetAnswer(1, t); });
    d.MarkKeyLetter(1, 1);
    Type("котик", [&](std::u32string_view t) { d.SetAnswer(1, t); });
    Type("Физ", [&](std::u32string_view t) { d.SetTitle(U"Физика " + std::u32string(t)); });

    d.Undo();
    EXPECT_EQ(Utf8(d.Title()), "Физика");
    d.Undo();
    EXPECT_EQ(MarkedRows(d), "[к]от");
    d.Undo();
    EXPECT_EQ(MarkedRows(d), "кот");
    d.Undo();
    EXPECT_EQ(MarkedRows(d), "");
    EXPECT_EQ(Utf8(d.Title()), "Физика");
    d.Undo();
    EXPECT_EQ(Utf8(d.Title()), "");
    EXPECT_FALSE(d.CanUndo());

    d.Redo();
    d.Redo();
    EXPECT_EQ(MarkedRows(d), "кот");
    EXPECT_EQ(Utf8(d.Title()), "Физика");
    // After an undo or a redo, typing is a step of its own.
    d.SetAnswer(1, U"коты");
    // A new edit drops the steps that could have been redone, here the mark, «котик» and the
    // longer title.
    EXPECT_FALSE(d.CanRedo());
    d.Undo();
    EXPECT_EQ(MarkedRows(d), "кот");
    d.Undo();
    EXPECT_EQ(MarkedRows(d), "");
}

TEST(MakerUndo, AnEditBetweenEndsOfTypingIsAStepOfItsOwnInTheSameField) {
    MakerDocument d;
    Type("Домашнее живтное", [&](std::u32string_view t) { d.SetClue(1, t); });
    // A word replaced from the field's menu.
    d.EndTyping();
    d.SetClue(1, U"Домашнее животное");
    d.EndTyping();
    d.SetClue(1, U"Домашнее животное.");  // typing on
    d.SetClue(1, U"Домашнее животное. Ест");

    d.Undo();
    EXPECT_EQ(Utf8(d.Row(1).clue), "Домашнее животное");
    d.Undo();
    EXPECT_EQ(Utf8(d.Row(1).clue), "Домашнее живтное");
    d.Undo();
    EXPECT_EQ(Utf8(d.Row(1).clue), "");
    EXPECT_FALSE(d.CanUndo());
}

TEST(MakerUndo, ANewEditClearsTheRedoneStepsAndAnEditOfNothingIsNoStep) {
    MakerDocument d;
    d.SetTitle(U"а");
    d.SetCredit(U"б");
    d.Undo();
    ASSERT_TRUE(d.CanRedo());
    d.SetCredit(U"в");
    EXPECT_FALSE(d.CanRedo());
    // There is nothing left to redo, so the call changes nothing.
    d.Redo();
    EXPECT_EQ(Utf8(d.Credit()), "в");
    // Five edits without effect: the same credit again, clearing an empty row, marking in an empty
    // row, and rows 0 and 11, which do not exist. If one of them made a step, the single Undo
    // below would not reach the credit.
    d.SetCredit(U"в");
    d.ClearRow(5);
    d.MarkKeyLetter(1, 1);
    d.SetAnswer(0, U"кот");
    d.SetAnswer(11, U"кот");
    d.Undo();
    EXPECT_EQ(Utf8(d.Credit()), "");
    EXPECT_EQ(Utf8(d.Title()), "а");
}

TEST(MakerUndo, ModifiedSaysWhetherTheFormDiffersFromTheSavedOne) {
    MakerDocument d = MakerDocument::FromFileText(Physics);
    EXPECT_FALSE(d.Modified());
    d.SetTitle(U"Химия");
    EXPECT_TRUE(d.Modified());
    // Moves the point of comparison to the present form and keeps the steps. Undoing past it
    // therefore counts as a change, and redoing back to it does not.
    d.MarkSaved();
    EXPECT_FALSE(d.Modified());
    d.SetTitle(U"Химия 8");
    d.Undo();
    EXPECT_FALSE(d.Modified());
    d.Undo();
    EXPECT_TRUE(d.Modified());
    d.Redo();
    EXPECT_FALSE(d.Modified());
    // Typed and deleted again: nothing changed, and no step to undo.
    d.SetClue(1, U"Частица!");
    // Back at the text it began with, the typing leaves no step, so the next Undo reaches the
    // title.
    d.SetClue(1, U"Частица.");
    EXPECT_FALSE(d.Modified());
    d.Undo();
    EXPECT_EQ(Utf8(d.Title()), "Физика");
}

TEST(MakerUndo, AStepTypedAfterSavingUndoesBackToTheSavedText) {
    MakerDocument d;
    Type("Физ", [&](std::u32string_view t) { d.SetTitle(t); });
    // Saving ends the step of typing too. Otherwise the typing below, in the same field, would
    // join the earlier step, and one Undo would skip the saved «Физ» and empty the title.
    d.MarkSaved();
    const std::string saved = d.FileText();
    Type("Физика", [&](std::u32string_view t) { d.SetTitle(t); });
    d.Undo();
    EXPECT_EQ(d.FileText(), saved);
    EXPECT_FALSE(d.Modified());
}

// ---- Preview

TEST(MakerPreview, LeavesOutTheRowsWithMistakesAndMapsItsLinesToFields) {
    MakerDocument d = MakerDocument::FromFileText(
        "# урок\ntitle: Физика\ncredit: Учитель\n1. [э]лектрон | Частица.\n2. ли[н]зa | Стекло.\n"
        "3. ампе[р] |\nмусор\n4. [т]ок | Заряды.\n");
    // Row 2 has a Latin «a» and row 3 no clue, so both are left out. The keyword comes from the
    // rows that remain: «э» and «т».
    const PuzzleFile preview = d.Preview();
    const Puzzle& p = preview.puzzle();
    EXPECT_EQ(Utf8(p.Title), "Физика");
    EXPECT_EQ(Utf8(preview.ShownCredit()), "Учитель");
    EXPECT_TRUE(p.used(1));
    EXPECT_FALSE(p.used(2));
    EXPECT_FALSE(p.used(3));
    EXPECT_TRUE(p.used(4));
    EXPECT_EQ(Utf8(crossword::Keyword(p)), "эт");
    EXPECT_EQ(d.FieldOfLine(preview.TitleLine()), (MakerField{MakerField::Kind::Title}));
    EXPECT_EQ(d.FieldOfLine(preview.CreditLine()), (MakerField{MakerField::Kind::Credit}));
    EXPECT_EQ(d.FieldOfLine(preview.RowLine(4)), (MakerField{MakerField::Kind::Clue, 4}));
    EXPECT_FALSE(d.FieldOfLine(1));
    EXPECT_FALSE(d.FieldOfLine(0));
    EXPECT_FALSE(d.FieldOfLine(100));
    // Under a typed keyword a row without its letter is left out too.
    d.SetKeyword(U"эк");
    // «э» goes to row 1 and «к» to row 2, which lacks it. Row 4 is beyond the two letters and is
    // now left out as well, which leaves one row.
    EXPECT_EQ(Utf8(crossword::Keyword(d.Preview().puzzle())), "э");
}

TEST(MakerPreview, LeavesOutTheRowsBeyondTheBoardsCellsFromTheBottomUp) {
    const MakerDocument d = MakerDocument::FromFileText(T + Rows(10, "[д]остопримечательность"));
    const PuzzleFile preview = d.Preview();
    const Puzzle& p = preview.puzzle();
    EXPECT_TRUE(FitsCellCapacity(p));
    // Seven answers of 21 letters take 147 cells. An eighth would need 168, more than the 150 the
    // board has, so rows 8 to 10 are dropped.
    for (int r = 1; r <= RowCount; ++r) EXPECT_EQ(p.used(r), r <= 7) << r;
}

TEST(MakerPreview, OfANewCrosswordHasNoRow) {
    const PuzzleFile preview = MakerDocument().Preview();
    const Puzzle& p = preview.puzzle();
    for (int r = 1; r <= RowCount; ++r) EXPECT_FALSE(p.used(r));
}

// ---- Random edits

// A teacher at random: every kind of edit, with right and wrong letters.
class RandomTeacher {
public:
    // The seed fixes the sequence of edits, so a failure can be repeated from the seed in its
    // trace. The standard does not fix how the distribution maps numbers, so another standard
    // library may produce other edits.
    explicit RandomTeacher(unsigned seed) : random_(seed) {}

    void Edit(MakerDocument& d) {
        // Runs from 0 to 11, one past the rows at either end, so edits of rows that do not exist
        // are tried as well.
        const int r = Pick(0, RowCount + 1);
        // Fourteen equal chances, of which answers take three and clues two, so that the form
        // fills faster than it is cleared. The value 13 falls to the default, a redo.
        switch (Pick(0, 13)) {
            case 0:
                d.SetTitle(Text(U"Фи#:  \tt"));
                break;
            case 1:
                d.SetCredit(Text(U"Уч "));
                break;
            case 2:
                d.SetKeyword(Text(U"котаё"));
                break;
            case 3:
            case 4:
            case 5:
                // Holds good letters beside a capital, «ё», a Latin «o» and the signs the file
                // format uses itself, to try how typed text is kept apart from the line's syntax.
                d.SetAnswer(r, Text(U"котаёКo \t[|]1.#"));
                break;
            case 6:
            case 7:
                d.SetClue(r, Text(U"З1.|#\n\t\v"));
                break;
            case 8:
                d.MarkKeyLetter(r, Pick(0, 6));
                break;
            case 9:
                d.ClearRow(r);
                break;
            case 10:
                d.MoveRow(r, Pick(-2, 2));
                break;
            case 11:
                d.FixLetters(r);
                break;
            case 12:
                d.Undo();
                break;
            default:
                d.Redo();
                break;
        }
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::u32string Text(std::u32string_view alphabet) {
        // Gives 0 to 5 characters, so a field is sometimes emptied too. The alphabet may not be
        // empty, as the highest index is its size less 1.
        std::u32string text;
        for (int n = Pick(0, 5); n > 0; --n)
            text += alphabet[static_cast<std::size_t>(Pick(0, static_cast<int>(alphabet.size()) - 1))];
        return text;
    }

    std::mt19937 random_;
};

std::string Trimmed(std::u32string_view text) { return Utf8(Trim(text)); }

// The fields as the reader sees them: blanks at their ends do not count, and
// a keyword field left blank reads back as the marked letters.
std::string Fields(const MakerDocument& d) {
    // The marked letters from the top row down. They stand in for a blank keyword, because a blank
    // one is not kept in the file, and reading it back spells the keyword from the marks.
    std::u32string spelled;
    for (int r = 1; r <= RowCount; ++r)
        if (d.Row(r).keyLetter > 0)
            spelled += d.Row(r).answer[static_cast<std::size_t>(d.Row(r).keyLetter - 1)];
    std::ostringstream out;
    out << Trimmed(d.Title()) << "|" << Trimmed(d.Credit()) << "|"
        << (Trimmed(d.Keyword()).empty() ? Trimmed(spelled) : Trimmed(d.Keyword()));
    for (int r = 1; r <= RowCount; ++r)
        out << "\n"
            << r << ": " << Trimmed(U(Marked(d.Row(r)) == "_" ? "" : Marked(d.Row(r)))) << " | "
            << Trimmed(d.Row(r).clue);
    return out.str();
}

TEST(MakerRandomEdits, KeepTheFileTextReadingBackToTheSameFormWithTheReadersVerdict) {
    const std::string start =
        "\xEF\xBB\xBF# урок\r\ntitle: Физика\r\n\r\n2. [к]от | Зверь.\r\nмусор\r\n# конец\r\n";
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        RandomTeacher teacher(seed);
        // Odd seeds start from a text with a byte order mark, CR LF ends, comments and a stray
        // line, even ones from an empty text, so both rewriting and writing anew are tried.
        MakerDocument d = MakerDocument::FromFileText(seed % 2 ? start : std::string());
        const std::string first = d.FileText();
        for (int step = 0; step < 60; ++step) teacher.Edit(d);
        const std::string text = d.FileText();
        const MakerDocument again = MakerDocument::FromFileText(text);
        // The text has to be a fixed point: reading it gives the same fields, writing those gives
        // the same bytes, and the errors agree in order and words.
        ASSERT_EQ(Fields(again), Fields(d)) << text;
        ASSERT_EQ(again.FileText(), text);
        ASSERT_EQ(ErrorList(again), ErrorList(d)) << text;
        // Every mistake the reader finds stands beside the field it concerns,
        // in the form's words, and a form without any plays.
        const auto parse = ParsePuzzleFile(text);
        // A set, because several errors may share a place, and what is asked is that the form has
        // some error where the reader has one.
        std::set<std::string> where;
        for (const MakerError& e : d.Errors()) where.insert(Where(e.field));
        for (const FileError& e : parse.Errors.Kept()) {
            // A line that belongs to no field gives nothing, and the error is then placed by its
            // line number.
            const auto field = d.FieldOfLine(e.Line);
            const MakerField at =
                FieldOfReaderError(e.Kind, field.value_or(MakerField{MakerField::Kind::Line, 0, e.Line}));
            ASSERT_TRUE(where.count(Where(at))) << e.Message << "\n" << text;
        }
        ASSERT_EQ(d.Playable(), d.Errors().empty());
        // Checked in one direction only: a playable form must read without errors, but a text
        // without reader errors may still be unplayable, for instance when a row lacks its keyword
        // letter.
        if (d.Playable()) {
            ASSERT_TRUE(parse.Errors.empty()) << text;
        }
        const PuzzleFile preview = d.Preview();
        const Puzzle& p = preview.puzzle();
        // These have to hold however many mistakes the form has, since the preview is built while
        // the teacher is still typing.
        ASSERT_TRUE(FitsCellCapacity(p) && KeyCellsInsideWords(p) && AnswersAreTypable(p));
        while (d.CanUndo()) d.Undo();
        // At most 60 steps were made, and undoing them has to bring back the first text byte for
        // byte, so the history may not drop old steps within that number.
        ASSERT_EQ(d.FileText(), first);
    }
}

}  // namespace
}  // namespace crossword
