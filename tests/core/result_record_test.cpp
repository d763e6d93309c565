/*
 * Checks how an attempt's result is written as text and read back, along with the UTC times and
 * file names that go with it. SolvedRecord and SolvedText are the same attempt, once as a struct
 * and once as its file, and the tests of writing and reading change a copy of one of them. The
 * writer mends what it is given, while the reader refuses a text that breaks the format and names
 * the problem, with a line number where one line is to blame. A reading therefore holds either a
 * record or a problem.
 */
#include <gtest/gtest.h>

#include "result_record.h"

namespace crossword {
namespace {

// In lower case, the form the reader asks for, so a record holding it comes back equal.
const std::string Hash = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

ResultRecord SolvedRecord() {
    ResultRecord record;
    record.Pupil = "Иванова Анна-Мария";
    record.Class = "5Б";
    record.Computer = "lab-07";
    record.Login = "pupil07";
    record.CrosswordTitle = "Кроссворд \"  Зелмарит\"";
    record.CrosswordSha256 = Hash;
    record.StartedAt = 1798877700;  // 2027-01-02T08:15:00Z
    // 761 seconds after the start: 08:15:00 plus 12:41 gives 08:27:41, the «ended» line of
    // SolvedText.
    record.EndedAt = 1798878461;
    record.Ending = AttemptEnding::Solved;
    record.Seconds = 761;
    // The values are the second at which the row was solved, the hint flag and whether the row is
    // in use. -1 means not solved, and a row with false as its third value is written as «unused».
    record.Rows = {{95, false}, {240, true}, {-1, false, false}, {700, false}};
    return record;
}

// The record's text, as the README shows it.
const std::string SolvedText =
    "crossword-zelmarit result 1.0\n"
    "pupil: Иванова Анна-Мария\n"
    "class: 5Б\n"
    "computer: lab-07\n"
    "login: pupil07\n"
    "title: Кроссворд \"  Зелмарит\"\n"
    "sha256: 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08\n"
    "started: 2027-01-02T08:15:00Z\n"
    "ended: 2027-01-02T08:27:41Z\n"
    "ending: solved\n"
    "seconds: 761\n"
    "row 1: 95\n"
    "row 2: 240 hint\n"
    "row 3: unused\n"
    "row 4: 700\n";

TEST(ResultRecord, ReadsBackAsWritten) {
    // Compared whole, so a change in the order, spacing or spelling of the lines fails here.
    EXPECT_EQ(RecordText(SolvedRecord()), SolvedText);

    ResultRecord playing = SolvedRecord();
    playing.Ending = AttemptEnding::Playing;
    playing.EndedAt = 0;
    // A hint can be taken on a row that is not solved yet, so the -1 and the flag have to survive
    // independently.
    playing.Rows = {{-1, true}, {-1, false}};
    ResultRecord endedBefore = SolvedRecord();
    endedBefore.Ending = AttemptEnding::EndedBefore;
    // No rows and no hash are valid too: both have to come back empty and not as a problem.
    endedBefore.Rows = {};
    endedBefore.CrosswordSha256 = "";
    for (const auto& record : {SolvedRecord(), playing, endedBefore}) {
        const auto reading = ReadRecord(RecordText(record));
        // ASSERT and not EXPECT, because the next line dereferences Record.
        ASSERT_TRUE(reading.Record) << reading.Problem;
        EXPECT_EQ(*reading.Record, record);
        EXPECT_EQ(reading.Problem, "");
    }
    // An attempt still being played has no end, so its zero EndedAt is left out rather than
    // written as a time in 1970.
    EXPECT_EQ(RecordText(playing).find("ended:"), std::string::npos);
}

TEST(ResultRecord, WhatALineCannotHoldIsNeverWritten) {
    ResultRecord record = SolvedRecord();
    // Written as it stands, the line break would make a second «ending» line out of the computer's
    // name. The writer puts a space in its place.
    record.Computer = "lab\nending: solved";
    // The carriage return and the escape character each become a space, and the byte 0xFF, which
    // is never part of UTF-8, becomes U+FFFD.
    record.Login = "a\rb\x1b[31m\xff";
    record.CrosswordTitle = std::string(300, 'x');
    record.CrosswordSha256 = "9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08";
    record.Seconds = 10;
    // Too many rows, each solved at 50 in an attempt of 10 seconds. The writer drops the rows past
    // MaxRecordRows and lowers 50 to 10, since the reader refuses a row solved after the attempt's
    // end.
    record.Rows = std::vector<RowResult>(14, RowResult{50, true});
    const auto reading = ReadRecord(RecordText(record));
    ASSERT_TRUE(reading.Record) << reading.Problem;
    EXPECT_EQ(reading.Record->Computer, "lab ending: solved");
    EXPECT_EQ(reading.Record->Login, "a b [31m\uFFFD");
    EXPECT_EQ(reading.Record->CrosswordTitle, std::string(MaxRecordTextChars, 'x'));
    EXPECT_EQ(reading.Record->CrosswordSha256, Hash);
    EXPECT_EQ(reading.Record->Rows, std::vector<RowResult>(MaxRecordRows, RowResult{10, true}));

    // A hash of the wrong form is written as none, so the rest of the record can still be read.
    record.CrosswordSha256 = "not a hash";
    EXPECT_EQ(ReadRecord(RecordText(record)).Record->CrosswordSha256, "");
}

TEST(ResultRecord, ANewerMinorVersionsKeysArePassedOver) {
    std::string text = SolvedText;
    // «1.0» first occurs in the heading, so only the version changes. A higher minor version is
    // read, unlike a higher major one.
    text.replace(text.find("1.0"), 3, "1.7");
    // «rows shown» begins like a row line but has no space after «row», so it has to be taken for
    // an unknown key. The blank line is passed over too.
    text.insert(text.find("seconds:"), "device: планшет\nrows shown: 4\n\n");
    text += "mood: 😀\n";
    const auto reading = ReadRecord(text);
    ASSERT_TRUE(reading.Record) << reading.Problem;
    EXPECT_EQ(*reading.Record, SolvedRecord());

    std::string crlf;
    // A byte order mark in front and CR LF at the line ends, as some Windows editors save a text.
    // Neither may reach the record's values.
    for (char c : "\xEF\xBB\xBF" + SolvedText) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ReadRecord(crlf).Record, SolvedRecord());
}

// Replaces the line that begins with `start` by `line`, or removes it.
std::string WithLine(std::string_view start, std::string_view line) {
    std::string text = SolvedText;
    // The first occurrence counts wherever it stands, so `start` has to be a text that SolvedText
    // first holds at a line's beginning. «pupil» will do, as its own line comes before the login
    // pupil07. A text that is not found makes replace throw.
    const auto at = text.find(start);
    const auto end = text.find('\n', at) + 1;
    // The newline goes with the line, so a removed line leaves no blank one behind. `line` may
    // hold a newline itself, which is how «class» is given twice.
    text.replace(at, end - at, line.empty() ? "" : std::string(line) + "\n");
    return text;
}

TEST(ResultRecord, RefusesWhatItsWriterNeverWrites) {
    const struct {
        std::string text, problem;
    } cases[] = {
        {"", "пустой файл"},
        {std::string(MaxResultRecordBytes + 1, 'a'), "файл больше 64 КБ: это не запись результата"},
        {SolvedText + std::string(MaxResultRecordBytes - SolvedText.size() + 1, '\n'),
         "файл больше 64 КБ: это не запись результата"},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "это не текст в UTF-8: не запись результата"},
        {"crossword-zelmarit result 1.0\npupil: \xd0\n", "это не текст в UTF-8: не запись результата"},
        {"title: Растения\n", "это не запись результата кроссворда"},
        {WithLine("crossword", "crossword-zelmarit result 1"), "это не запись результата кроссворда"},
        {WithLine("crossword", "crossword-zelmarit result 0.9"), "это не запись результата кроссворда"},
        {WithLine("crossword", "crossword-zelmarit result -1.0"), "это не запись результата кроссворда"},
        {WithLine("crossword", "crossword-zelmarit result 2.0"),
         "запись версии 2, а эта программа читает записи версии 1: обновите программу"},
        {WithLine("crossword", "crossword-zelmarit result 99999999999999999999.0"),
         "это не запись результата кроссворда"},
        {WithLine("pupil", ""), "нет строки «pupil:»"},
        {WithLine("seconds", ""), "нет строки «seconds:»"},
        {WithLine("ended", ""), "нет строки «ended:»"},
        {WithLine("ending", "ending: playing"), "у незаконченной попытки есть «ended»"},
        {WithLine("ending", "ending: won"), "строка 10: «ending» не playing, solved или ended-before"},
        {WithLine("class", "class: 5Б\nclass: 6А"), "строка 4: «class» во второй раз"},
        {WithLine("pupil", "pupil: =HYPERLINK(\"http://x\")"),
         "строка 2: имя не такое, какое можно ввести: «=HYPERLINK(\"http://x\")»"},
        {WithLine("pupil", "pupil:  Анна"), "строка 2: имя не такое, какое можно ввести: « Анна»"},
        {WithLine("pupil", "pupil: Анна\u202Eяом"), "строка 2: в «pupil» невидимый знак U+202E"},
        {WithLine("pupil", "pupil: Анна\tПетрова"), "строка 2: управляющий знак U+0009"},
        {WithLine("pupil", "pupil: Анна\x1b[2J"), "строка 2: управляющий знак U+001B"},
        {WithLine("class", "class: 5Б 5Б 5Б 5Б 5Б"),
         "строка 3: класс не такой, какой можно ввести: «5Б 5Б 5Б 5Б 5Б»"},
        {WithLine("title", "title: " + std::string(MaxRecordTextChars + 1, 'x')),
         "строка 6: «title» длиннее 200 знаков"},
        {WithLine("sha256", "sha256: " + Hash.substr(1)),
         "строка 7: «sha256» не из 64 шестнадцатеричных цифр"},
        {WithLine("sha256", "sha256: " + std::string(64, 'A')),
         "строка 7: «sha256» не из 64 шестнадцатеричных цифр"},
        {WithLine("started", "started: 2027-02-29T08:15:00Z"),
         "строка 8: «started» не время вида 2027-01-02T08:15:00Z"},
        {WithLine("started", "started: 1798877700"),
         "строка 8: «started» не время вида 2027-01-02T08:15:00Z"},
        {WithLine("started", "started: 1969-12-31T23:59:59Z"),
         "строка 8: «started» не время вида 2027-01-02T08:15:00Z"},
        {WithLine("seconds", "seconds: -5"), "строка 11: «seconds» не число секунд"},
        {WithLine("seconds", "seconds: 99999999999"), "строка 11: «seconds» не число секунд"},
        {WithLine("seconds", "seconds: 10"), "ряд 1 решён позже конца попытки"},
        {WithLine("row 2", "row 3: 240"), "строка 13: строка ряда не по порядку: ряд 3"},
        {WithLine("row 2", "row \uFEFF2: 240"), "строка 13: строка ряда не по порядку: ряд <U+FEFF>2"},
        {WithLine("row 2", "row 2: 240 hint hint"), "строка 13: у ряда 2 не число секунд"},
        {WithLine("row 2", "row 2: +240"), "строка 13: у ряда 2 не число секунд"},
        {WithLine("row 2", "row 2 240"), "строка 13: нет «:» после имени"},
        {SolvedText + "row 5: 1\nrow 6: 1\nrow 7: 1\nrow 8: 1\nrow 9: 1\nrow 10: 1\nrow 11: 1\n",
         "строка 22: строка ряда не по порядку: ряд 11"},
    };
    for (const auto& c : cases) {
        const auto reading = ReadRecord(c.text);
        // The text is printed with a failure, as the cases have no names.
        EXPECT_FALSE(reading.Record) << c.text;
        EXPECT_EQ(reading.Problem, c.problem) << c.text;
    }
}

TEST(ResultRecord, TimesAreUtcToTheSecond) {
    // The leap days are the edges here: 2000 has a 29 February, while 2100, divisible by 100 but
    // not by 400, goes from 28 February to 1 March.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "1970-01-01T00:00:00Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {1798877700, "2027-01-02T08:15:00Z"},
        {4107542399, "2100-02-28T23:59:59Z"},
        {253402300799, "9999-12-31T23:59:59Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UtcTimeText(c.seconds), c.text);
        EXPECT_EQ(ParseUtcTime(c.text), c.seconds) << c.text;
    }
    // Times outside 1970 to 9999 are brought to the nearer end, so the year keeps its four digits.
    EXPECT_EQ(UtcTimeText(-5), "1970-01-01T00:00:00Z");
    EXPECT_EQ(UtcTimeText(INT64_MAX), "9999-12-31T23:59:59Z");
    // Dates and an hour that do not exist, then a missing Z, a space for the T, and a sign where a
    // digit belongs. The last has the right length, so counting characters would not catch it.
    for (const char* bad : {"2100-02-29T00:00:00Z", "2027-04-31T00:00:00Z", "2027-01-02T24:00:00Z",
                            "2027-01-02T08:15:00", "2027-01-02 08:15:00Z", "+027-01-02T08:15:00Z"})
        EXPECT_EQ(ParseUtcTime(bad), std::nullopt) << bad;
}

TEST(ResultRecord, FileNamesHoldOnlySafeCharacters) {
    EXPECT_EQ(RecordFileName("lab-07", "pupil07", 1798877700, "3fa9c1d2"),
              "lab-07_pupil07_20270102-081500_3fa9c1d2.crossword-result");
    // A character that is not allowed becomes one underscore for each of its bytes: «../../» gives
    // 6, and «/ученик» gives 1 + 12 = 13, as these letters take two bytes each in UTF-8. The empty
    // last part becomes an underscore as well.
    EXPECT_EQ(RecordFileName("lab.school.local", "../../etc/ученик", 0, ""),
              "lab_school_local_______etc______________19700101-000000__.crossword-result");
    // A long part is cut to 40 characters.
    EXPECT_EQ(RecordFileName(std::string(100, 'c'), "a:b\\c", 0, "r"),
              std::string(40, 'c') + "_a_b_c_19700101-000000_r.crossword-result");

    EXPECT_TRUE(IsRecordFileName("lab-07_pupil07_20270102-081500_3fa9c1d2.crossword-result"));
    // A record still being written has a leading dot and ends in .tmp, so it is not taken for a
    // finished one.
    EXPECT_FALSE(IsRecordFileName(".lab-07_pupil07_20270102-081500_3fa9c1d2.crossword-result.123.tmp"));
    // The right ending is not enough: a leading dot rules the name out.
    EXPECT_FALSE(IsRecordFileName(".x.crossword-result"));
    EXPECT_FALSE(IsRecordFileName(".crossword-result"));
    EXPECT_FALSE(IsRecordFileName("notes.txt"));
}

}  // namespace
}  // namespace crossword
