/*
 * Checks how attempt records and unreadable files become lines of a table, and how that table is
 * sorted, filtered, summed and written as CSV. Records are built by small helpers, turned into
 * lines under a file name and put into the table, whose sort order and filter then decide what its
 * shown lines are. The summary and the CSV are taken from those same shown lines, so a filter set
 * earlier in a test changes both. Tests that compare clock times hold a guard that switches the
 * process to UTC until the test ends.
 */
#include "class_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace crossword {
namespace {

// The first eight digits of this hash and of OtherPlantsHash differ, which the filter test needs:
// it tells two crosswords of one title apart by those digits, 9f86d081 and fcde2b2e.
const std::string PlantsHash = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
const std::string MapHash = "2c26b46b68ffc68ff99b453c1d30413413422d706483bfa0f98a5e886266e7ae";
const std::string OtherPlantsHash = "fcde2b2edba56bf408601fb721fe9b5c338d10ee429ea04fae5511b68fbf8fb9";
constexpr std::int64_t Lesson = 1798877700;  // 2027-01-02T08:15:00Z

// The times are shown in UTC for these tests.
class UtcClock {
public:
    UtcClock() {
        // The value is copied into a string, because the setenv call below may overwrite or free
        // the storage that getenv points to.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    // Puts back what the constructor found. A variable that was not set is unset again instead of
    // being left as an empty string, and tzset makes the C library take up the restored zone.
    ~UtcClock() {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

// A record of the plants crossword (four rows, the third unused): `solved`
// of its rows solved, the first `hints` of them hinted.
ResultRecord Attempt(std::string pupil, std::string klass, int solved, int hints = 0, int seconds = 600,
                     AttemptEnding ending = AttemptEnding::Playing, std::int64_t started = Lesson) {
    ResultRecord r;
    r.Pupil = std::move(pupil);
    r.Class = std::move(klass);
    r.Computer = "lab-01";
    r.Login = "pupil";
    r.CrosswordTitle = "Растения";
    r.CrosswordSha256 = PlantsHash;
    r.StartedAt = started;
    r.Ending = ending;
    // An attempt still being played has no end, which is 0 here. Otherwise the end follows from
    // the duration: a start at 08:15:00 and 761 seconds give 08:27:41, shown as 08:27 in the CSV
    // test.
    r.EndedAt = ending == AttemptEnding::Playing ? 0 : started + seconds;
    r.Seconds = seconds;
    r.Rows = {{}, {}, {-1, false, false}, {}};
    // Two counters run here: `row` steps through the rows while `i` counts the rows solved, so the
    // unused third row is passed without being counted. With solved = 3, rows 0, 1 and 3 get 60,
    // 120 and 180 seconds. More than 3 would run past the end of Rows.
    for (int i = 0, row = 0; i < solved; ++row) {
        if (!r.Rows[static_cast<std::size_t>(row)].Used) continue;
        r.Rows[static_cast<std::size_t>(row)].SolvedAfterSeconds = 60 * (i + 1);
        r.Rows[static_cast<std::size_t>(row)].HintShown = i < hints;
        ++i;
    }
    return r;
}

// Title and hash change together, since the table tells crosswords apart by hash and a title alone
// may be shared by two.
ResultRecord OfCrossword(ResultRecord r, std::string title, std::string hash) {
    r.CrosswordTitle = std::move(title);
    r.CrosswordSha256 = std::move(hash);
    return r;
}

// The column's enum value is the index into Shown, so the order of the enumerators and the order
// of the texts have to agree.
std::string Cell(const ClassLine& line, ClassColumn column) {
    return line.Shown[static_cast<std::size_t>(column)];
}

// Gives the pupil cells in shown order, which is how the tests observe sorting and filtering. For
// an unread file that cell holds the file name.
std::vector<std::string> Pupils(const ClassTable& table) {
    std::vector<std::string> pupils;
    for (const ClassLine* line : table.Shown()) pupils.push_back(Cell(*line, ClassColumn::Pupil));
    return pupils;
}

// Five attempts that every column orders differently.
ClassTable FiveAttempts() {
    // The starts lie 0 to 40 seconds after Lesson, within one minute, so their shown texts are
    // equal and a sort by start has to use the times themselves. The unread file's name begins
    // with a digit and is put in between the others, so it comes last only if the sort places it
    // there.
    ClassTable table;
    table.Put(LineOfRecord("a.crossword-result",
                           Attempt("Борисов Игорь", "10А", 3, 1, 300, AttemptEnding::Solved, Lesson + 40)));
    table.Put(LineOfRecord("b.crossword-result",
                           Attempt("ёжиков Лев", "9Б", 1, 0, 900, AttemptEnding::EndedBefore, Lesson + 10)));
    table.Put(LineOfRecord("c.crossword-result", OfCrossword(Attempt("Алиева Зарина", "5В", 2, 2, 120,
                                                                     AttemptEnding::Playing, Lesson + 30),
                                                             "Материки", MapHash)));
    table.Put(LineOfRecord("d.crossword-result",
                           Attempt("Ежова Анна", "11А", 0, 0, 45, AttemptEnding::Playing, Lesson + 20)));
    table.Put(LineOfUnreadFile("0-broken.crossword-result", "строка 1: это не запись"));
    table.Put(LineOfRecord("e.crossword-result",
                           Attempt("Яковлев Петр", "5В", 3, 3, 1200, AttemptEnding::Solved, Lesson)));
    return table;
}

TEST(ClassTable, SortsByEachColumnWithUnreadFilesLast) {
    const std::string A = "Алиева Зарина", B = "Борисов Игорь", Yo = "ёжиков Лев", E = "Ежова Анна",
                      Ya = "Яковлев Петр";
    struct Case {
        ClassColumn column;
        std::vector<std::string> ascending, descending;  // ties by the pupil's name, either way
    } cases[] = {
        // «ё» sorts as «е», capitals as lowercase: ёжиков before Ежова.
        {ClassColumn::Pupil, {A, B, Yo, E, Ya}, {Ya, E, Yo, B, A}},
        // Classes by their numbers: 5 < 9 < 10 < 11.
        {ClassColumn::Class, {A, Ya, Yo, B, E}, {E, B, Yo, A, Ya}},
        {ClassColumn::Started, {Ya, Yo, E, A, B}, {B, A, E, Yo, Ya}},
        {ClassColumn::Minutes, {E, A, B, Yo, Ya}, {Ya, Yo, B, A, E}},
        {ClassColumn::RowsSolved, {E, Yo, A, B, Ya}, {B, Ya, A, Yo, E}},
        {ClassColumn::Hints, {Yo, E, B, A, Ya}, {Ya, A, B, Yo, E}},
        // Solved (the earliest end first), ended before, still playing.
        {ClassColumn::Finished, {B, Ya, Yo, A, E}, {A, E, Yo, Ya, B}},
        {ClassColumn::Crossword, {A, B, Yo, E, Ya}, {B, Yo, E, Ya, A}},
    };
    // One table goes through all sixteen sorts, eight columns in two directions, so a result may
    // not depend on the order the sort before it left behind.
    ClassTable table = FiveAttempts();
    for (const Case& c : cases) {
        SCOPED_TRACE(ColumnTitle(c.column));
        for (const auto& [order, pupils] :
             {std::pair(SortOrder::Ascending, c.ascending), std::pair(SortOrder::Descending, c.descending)}) {
            table.SortBy(c.column, order);
            auto expected = pupils;
            // The unread line is expected at the end for both directions: descending order
            // reverses the attempts but does not bring that line to the top.
            expected.push_back("0-broken.crossword-result");
            EXPECT_EQ(Pupils(table), expected);
        }
    }
}

TEST(ClassTable, LineShowsRowsOfTheUsedOnesHintsMinutesAndEnding) {
    const UtcClock utc;
    const ClassLine line =
        LineOfRecord("x.crossword-result", Attempt("Иванова Мария", "5Б", 2, 1, 761, AttemptEnding::Solved));
    EXPECT_EQ(Cell(line, ClassColumn::Pupil), "Иванова Мария");
    EXPECT_EQ(Cell(line, ClassColumn::Class), "5Б");
    EXPECT_EQ(Cell(line, ClassColumn::Crossword), "Растения");
    EXPECT_EQ(Cell(line, ClassColumn::Started), "02.01.2027 08:15");
    // 761 / 60 is 12.68, rounded to one decimal and written with a decimal comma.
    EXPECT_EQ(Cell(line, ClassColumn::Minutes), "12,7");
    EXPECT_EQ(Cell(line, ClassColumn::RowsSolved), "2 из 3");  // the unused row is not counted
    EXPECT_EQ(Cell(line, ClassColumn::Hints), "1");
    EXPECT_EQ(Cell(line, ClassColumn::Finished), "решён");
    EXPECT_EQ(Cell(LineOfRecord("p", Attempt("А", "1", 0)), ClassColumn::Finished), "не окончен");
    EXPECT_EQ(Cell(LineOfRecord("p", Attempt("А", "1", 0, 0, 5, AttemptEnding::EndedBefore)),
                   ClassColumn::Finished),
              "прерван");

    // An unread file has no record, so its line borrows columns: the file name stands for the
    // pupil, the reason for the crossword, and the ending says that it was not read.
    const ClassLine unread = LineOfUnreadFile("<b>x</b>.crossword-result", "файл больше 64 КБ");
    EXPECT_EQ(Cell(unread, ClassColumn::Pupil), "<b>x</b>.crossword-result");  // as text, markup and all
    EXPECT_EQ(Cell(unread, ClassColumn::Crossword), "файл больше 64 КБ");
    EXPECT_EQ(Cell(unread, ClassColumn::Finished), "не прочитан");
}

TEST(ClassTable, ShowsHostileTextVisibleAndCut) {
    // 300 letters exceed both limits checked below, the one for shown text and the one for kept
    // text. The ellipsis is added after the limit's letters and is not counted among them.
    ResultRecord r = Attempt(std::string(300, 'W'), "5\x1B[2J", 0);
    r.CrosswordTitle = "\xFF\xFE<i>x</i>";
    const ClassLine line = LineOfRecord("bad\nname", r);
    EXPECT_EQ(Cell(line, ClassColumn::Pupil), std::string(MaxShownTextLength, 'W') + "…");
    // A control character is written as its code point, so the escape sequence turns into plain
    // visible text. The title's two bytes that are not UTF-8 each become a replacement character.
    EXPECT_EQ(Cell(line, ClassColumn::Class), "5<U+001B>[2J");
    EXPECT_EQ(Cell(line, ClassColumn::Crossword), "��<i>x</i>");
    // What the CSV gets is cut where a record's texts end.
    EXPECT_EQ(line.Record->Pupil, std::string(MaxKeptTextLength, 'W') + "…");
    EXPECT_EQ(Cell(LineOfUnreadFile("bad\nname", "?"), ClassColumn::Pupil), "bad<U+000A>name");
}

TEST(ClassTable, TimesAndMinutes) {
    // Minutes are rounded to tenths with the half going up: 2 seconds are 0.033 and give 0,0,
    // while 3 seconds are 0.05 and give 0,1. Long durations stay in minutes, and a negative one
    // gives a dash.
    const UtcClock utc;
    struct Case {
        std::int64_t seconds;
        std::string minutes;
    } minutes[] = {{0, "0,0"},    {2, "0,0"}, {3, "0,1"},         {60, "1,0"},
                   {761, "12,7"}, {-1, "—"},  {3600 * 5, "300,0"}};
    for (const auto& c : minutes) EXPECT_EQ(MinutesText(c.seconds), c.minutes) << c.seconds;
    EXPECT_EQ(LocalTimeText(Lesson), "02.01.2027 08:15");
    EXPECT_EQ(LocalTimeText(0), "—");
    EXPECT_EQ(LocalTimeText(-5), "—");
    // A number of seconds this large lies beyond any year the calendar conversion can hold, and it
    // gives the same dash as zero and negative times.
    EXPECT_EQ(LocalTimeText(INT64_MAX), "—");
}

TEST(ClassTable, FiltersByCrosswordAndNamesTitlesSharedByTwo) {
    ClassTable table = FiveAttempts();
    table.Put(LineOfRecord("f.crossword-result",
                           OfCrossword(Attempt("Орлов Ян", "5В", 1), "Растения", OtherPlantsHash)));
    // The unread file belongs to no crossword and adds no choice. The lines are divided by hash:
    // one for the map, four for the first plants crossword and one for the second.
    const auto choices = table.Crosswords();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].Name, "Материки");
    EXPECT_EQ(choices[0].Lines, 1u);
    // Two crosswords called «Растения»: each named with the start of its hash.
    EXPECT_EQ(choices[1].Name, "Растения (9f86d081)");
    EXPECT_EQ(choices[1].Lines, 4u);
    EXPECT_EQ(choices[2].Name, "Растения (fcde2b2e)");

    table.SortBy(ClassColumn::Pupil, SortOrder::Ascending);
    table.FilterBy(PlantsHash);
    EXPECT_EQ(Pupils(table),
              (std::vector<std::string>{"Борисов Игорь", "ёжиков Лев", "Ежова Анна", "Яковлев Петр"}));
    table.FilterBy(MapHash);
    EXPECT_EQ(Pupils(table), (std::vector<std::string>{"Алиева Зарина"}));
    table.FilterBy(std::nullopt);
    // Without a filter the unread file is back among the lines: five attempts, the one added above
    // and the unread one make 7.
    EXPECT_EQ(table.Shown().size(), 7u);

    // A line removed, or put in again, is shown so at once.
    table.FilterBy(MapHash);
    // Lines are addressed by file name. The filter stays set while the line goes and comes back,
    // and the second Put shows its new count of 3 solved rows in place of 2.
    table.Remove("c.crossword-result");
    EXPECT_TRUE(table.Shown().empty());
    table.Put(LineOfRecord("c.crossword-result",
                           OfCrossword(Attempt("Алиева Зарина", "5В", 3), "Материки", MapHash)));
    ASSERT_EQ(table.Shown().size(), 1u);
    EXPECT_EQ(table.Shown()[0]->RowsSolved, 3);
}

TEST(ClassTable, SumsTheLinesShown) {
    ClassTable table = FiveAttempts();
    // The same pupil again, in another attempt: one pupil more only once.
    table.Put(
        LineOfRecord("g.crossword-result", Attempt("ЯКОВЛЕВ ПЕТР", "5в", 2, 0, 100, AttemptEnding::Solved)));
    // Name and class are compared without regard to case, so «ЯКОВЛЕВ ПЕТР» of «5в» is the
    // «Яковлев Петр» of «5В» already there: six attempts, five pupils.
    ClassSummary all = table.Summary();
    EXPECT_EQ(all.Attempts, 6u);
    EXPECT_EQ(all.Pupils, 5u);
    EXPECT_EQ(all.Solved, 3u);
    EXPECT_EQ(all.Unread, 1u);
    EXPECT_EQ(all.Hints, 1 + 0 + 2 + 0 + 3 + 0);
    // Only solved attempts enter the average, in whole seconds: 1600 / 3 is 533, which the text
    // below shows as 8,9 minutes.
    EXPECT_EQ(all.AverageSolvingSeconds, (300 + 1200 + 100) / 3);
    EXPECT_EQ(SummaryText(all),
              "Попыток: 6, учеников: 5, решили: 3, подсказок: 6, в среднем на решение: 8,9 мин; "
              "не прочитано файлов: 1");

    table.FilterBy(MapHash);
    const ClassSummary map = table.Summary();
    EXPECT_EQ(map.Attempts, 1u);
    EXPECT_EQ(map.Solved, 0u);
    EXPECT_EQ(map.Unread, 0u);
    // -1 stands for no solved attempt. The summary text then leaves out the average, and it leaves
    // out the unread files when their count is 0.
    EXPECT_EQ(map.AverageSolvingSeconds, -1);
    EXPECT_EQ(SummaryText(map), "Попыток: 1, учеников: 1, решили: 0, подсказок: 2");
    EXPECT_EQ(SummaryText(ClassTable().Summary()), "Попыток: 0, учеников: 0, решили: 0, подсказок: 0");
}

TEST(ClassTableCsv, QuotesFieldsAndGuardsFormulas) {
    // Two rules combine here. A semicolon, a quote or a line break puts the field in quotes with
    // inner quotes doubled; a first character that could start a formula gets an apostrophe before
    // it. The apostrophe goes inside the quotes: «=a;b» becomes "'=a;b".
    struct Case {
        std::string text, field;
    } cases[] = {
        {"Иванова Мария", "Иванова Мария"},
        {"", ""},
        {"5;Б", "\"5;Б\""},
        {"Мария \"Маша\"", "\"Мария \"\"Маша\"\"\""},
        {"две\nстроки", "\"две\nстроки\""},
        {"cr\rlf", "\"cr\rlf\""},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"=1+1", "'=1+1"},
        {"+7 999", "'+7 999"},
        {"-2", "'-2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTAB", "'\tTAB"},
        {"=a;b", "\"'=a;b\""},
        {"Анна-Мария", "Анна-Мария"},  // only a first character starts a formula
        {"'уже", "'уже"},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

TEST(ClassTableCsv, WritesTheShownLinesForARussianSpreadsheet) {
    const UtcClock utc;
    ClassTable table;
    table.Put(LineOfRecord("b.crossword-result",
                           Attempt("=Петров; \"Вася\"", "5Б", 2, 1, 761, AttemptEnding::Solved)));
    table.Put(LineOfRecord("a.crossword-result", Attempt("Анна", "5Б", 0)));
    table.Put(LineOfUnreadFile("c;d.crossword-result", "файл больше 64 КБ"));
    table.SortBy(ClassColumn::Pupil, SortOrder::Ascending);
    // The byte order mark tells a spreadsheet that the text is UTF-8, and semicolons part the
    // fields because the comma is the decimal mark. An attempt still being played has an empty
    // end. The unread file leaves eleven fields empty, so its reason lands in the twelfth, «Итог»,
    // and its name in the last.
    const std::string csv = ClassTableCsv(table);
    EXPECT_EQ(
        csv,
        "\xEF\xBB\xBF"
        "Ученик;Класс;Компьютер;Пользователь;Кроссворд;Начало;Окончание;Минуты;Решено строк;Всего строк;"
        "Подсказки;Итог;Файл\r\n"
        "\"'=Петров; \"\"Вася\"\"\";5Б;lab-01;pupil;Растения;02.01.2027 08:15;02.01.2027 08:27;12,7;2;3;1;"
        "решён;b.crossword-result\r\n"
        "Анна;5Б;lab-01;pupil;Растения;02.01.2027 08:15;;10,0;0;3;0;не окончен;a.crossword-result\r\n"
        ";;;;;;;;;;;не прочитан: файл больше 64 КБ;\"c;d.crossword-result\"\r\n");
    // Filtered, only that crossword's lines.
    table.FilterBy(MapHash);
    // The first line end is also the end of the text, so the header alone is left when the filter
    // matches no line.
    EXPECT_EQ(ClassTableCsv(table).find("\r\n") + 2, ClassTableCsv(table).size());
}

}  // namespace
}  // namespace crossword
