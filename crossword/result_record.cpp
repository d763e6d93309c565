/*
 * Turns the result of one crossword attempt into lines of text and back, and builds and recognises
 * the names of the files that hold it. Writing repairs: RecordText clamps numbers and cleans texts
 * so that its output meets the reader's rules. Reading refuses: ReadRecord checks size and
 * encoding first, then hands the text to a one-use RecordReader, which gathers values line by line
 * and stops at the first problem. Rules that span several lines are checked after the last line,
 * since keys may come in varying order. Times pass through calendar arithmetic written out here,
 * with no time zone involved.
 */
#include "result_record.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "pupil_name.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

// The trailing space belongs to the marker, so the version number starts right after it.
constexpr std::string_view Marker = "crossword-zelmarit result ";
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// 9999-12-31T23:59:59Z, the last second a four-digit year holds.
constexpr std::int64_t LastTime = 253402300799;

// Days from 1970-01-01 to the date, and back (the proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from 1 March, which puts the leap day last: January and February belong to
    // the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and
    // 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to round down and keep
    // yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // (153 * month + 2) / 5 is the number of days before a month counted from March as 0: 0, 31,
    // 61 and so on.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct CivilDate {
    std::int64_t Year;
    int Month, Day;
};

// The inverse of DaysFromCivil, with the same March-based years. ParseUtcTime relies on the two
// agreeing to detect dates that don't exist.
CivilDate CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year. Day 1460 is a
    // 29 February: 1459 / 365 is 3, where 1460 / 365 would already give 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

// Holds for 0 to 99 only; a larger number would give a first character that is no digit.
std::string TwoDigits(std::int64_t n) { return std::string{char('0' + n / 10), char('0' + n % 10)}; }

// Digits only, nothing else around them, fitting `T`.
template <typename T>
std::optional<T> Digits(std::string_view text) {
    // from_chars would accept a leading minus, so signs are ruled out here. Leading zeros pass, as
    // dates such as "08" need.
    if (text.empty() || text.size() > 19 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    T value = 0;
    // Digits may still overflow a narrower type: "2147483648" is refused for a 32-bit int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A text value as a line may hold it: well-formed UTF-8 with no invisible
// character, at most MaxRecordTextChars.
std::string OneLineValue(std::string_view bytes) {
    std::u32string text;
    // Counts characters, not bytes, as the reader's limit does, so a cut never splits a character.
    while (!bytes.empty() && text.size() < MaxRecordTextChars) {
        const auto c = DecodeFirstUtf8(bytes);
        if (!c) {
            // One replacement for one bad byte, then decoding resumes at the next byte, so the
            // loop moves on whatever the input.
            text += U'\uFFFD';
            bytes.remove_prefix(1);
            continue;
        }
        text += IsInvisible(c->Code) ? U' ' : c->Code;
        bytes.remove_prefix(c->Length);
    }
    return EncodeUtf8(text);
}

// True for an empty text; IsHash checks the length.
bool IsLowercaseHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// An empty hash is valid: RecordText writes one when it has no well-formed hash, and the reader
// must take it back.
bool IsHash(std::string_view text) { return text.empty() || (text.size() == 64 && IsLowercaseHex(text)); }

std::string_view EndingName(AttemptEnding ending) {
    switch (ending) {
        case AttemptEnding::Solved:
            return "solved";
        case AttemptEnding::EndedBefore:
            return "ended-before";
        case AttemptEnding::Playing:
            break;
    }
    return "playing";
}

// Compares with EndingName's words, so both directions share one spelling. A new ending must also
// join this list, or records holding it will be refused.
std::optional<AttemptEnding> EndingNamed(std::string_view name) {
    for (auto ending : {AttemptEnding::Playing, AttemptEnding::Solved, AttemptEnding::EndedBefore})
        if (EndingName(ending) == name) return ending;
    return std::nullopt;
}

std::string RowValue(const RowResult& row, int seconds) {
    if (!row.Used) return "unused";
    // The reader refuses a row solved after the attempt's end, so 120 with 100 seconds played is
    // written as 100. Anything below -1 becomes -1, "not solved". The clamp needs seconds to be at
    // least -1; RecordText passes no negative value.
    const int solved = std::clamp(row.SolvedAfterSeconds, -1, seconds);
    return (solved < 0 ? std::string("-") : std::to_string(solved)) + (row.HintShown ? " hint" : "");
}

std::string Quote(std::string_view text) { return "«" + std::string(text) + "»"; }

// A piece of a line, which is known to be UTF-8, as a message may quote it.
std::string Shown(std::string_view piece) {
    const auto text = DecodeUtf8(piece);
    return text ? Excerpt(*text) : VisibleName(piece.substr(0, ExcerptLength));
}

// Reads the lines of one record; each check says what is wrong in a line.
class RecordReader {
public:
    RecordReading Read(std::string_view text);

private:
    // Line, Text and Row return the problem found, or nothing when the value was stored or passed
    // over.
    std::optional<std::string> Line(std::string_view key, std::string_view value);
    std::optional<std::string> Text(std::string_view key, std::string_view value, std::string& into);
    std::optional<std::string> Row(std::string_view number, std::string_view value);

    ResultRecord record_;
    // The known keys met so far, to find repeated and missing ones. They are views into the text
    // being read, which must outlive the reading.
    std::vector<std::string_view> seen_;
    // Whether "ended" was read. It is required or forbidden depending on the ending, so it is kept
    // apart from the keys that must be present.
    bool ended_ = false;
};

std::optional<std::string> RecordReader::Text(std::string_view key, std::string_view value,
                                              std::string& into) {
    const auto text = DecodeUtf8(value);  // the whole file is already known to be UTF-8
    if (!text || text->size() > MaxRecordTextChars)
        return "«" + std::string(key) + "» длиннее " + std::to_string(MaxRecordTextChars) + " знаков";
    for (char32_t c : *text)
        if (IsInvisible(c)) return "в «" + std::string(key) + "» невидимый знак " + CodeOf(c);
    // A name must already be tidy: one that TidyName would change is refused, not repaired. The
    // computer, login and title need only pass the checks above.
    if (key == "pupil" || key == "class") {
        const auto problem = key == "pupil" ? PupilNameProblem(*text) : ClassNameProblem(*text);
        if (problem || TidyName(*text) != *text)
            return std::string(key == "pupil" ? "имя не такое, какое" : "класс не такой, какой") +
                   " можно ввести: " + Quote(Excerpt(*text));
    }
    into = std::string(value);
    return std::nullopt;
}

std::optional<std::string> RecordReader::Row(std::string_view number, std::string_view value) {
    // The number must be one more than the rows already held, which refuses gaps, repeats and a
    // start other than 1 in one test.
    const auto n = Digits<int>(number);
    if (!n || *n != static_cast<int>(record_.Rows.size()) + 1 || record_.Rows.size() >= MaxRecordRows)
        return "строка ряда не по порядку: ряд " + Shown(number);
    RowResult row;
    if (value == "unused") {
        row.Used = false;
    } else {
        // "240 hint" leaves "240", and "- hint" leaves "-", which keeps the default of -1, not
        // solved. The five characters removed include the space.
        if (value.ends_with(" hint")) {
            row.HintShown = true;
            value.remove_suffix(5);
        }
        if (value != "-") {
            const auto seconds = Digits<int>(value);
            if (!seconds) return "у ряда " + std::to_string(*n) + " не число секунд";
            row.SolvedAfterSeconds = *seconds;
        }
    }
    record_.Rows.push_back(row);
    return std::nullopt;
}

std::optional<std::string> RecordReader::Line(std::string_view key, std::string_view value) {
    // Rows are kept out of seen_, because Row checks their order itself.
    if (key.starts_with("row ")) return Row(key.substr(4), value);
    static constexpr std::string_view Known[] = {"pupil",  "class",   "computer", "login",  "title",
                                                 "sha256", "started", "ended",    "ending", "seconds"};
    // Passed over before the repeat check, so an unknown key may occur more than once.
    if (std::find(std::begin(Known), std::end(Known), key) == std::end(Known)) return std::nullopt;
    if (std::find(seen_.begin(), seen_.end(), key) != seen_.end())
        return "«" + std::string(key) + "» во второй раз";
    seen_.push_back(key);
    if (key == "pupil") return Text(key, value, record_.Pupil);
    if (key == "class") return Text(key, value, record_.Class);
    if (key == "computer") return Text(key, value, record_.Computer);
    if (key == "login") return Text(key, value, record_.Login);
    if (key == "title") return Text(key, value, record_.CrosswordTitle);
    if (key == "sha256") {
        if (!IsHash(value)) return "«sha256» не из 64 шестнадцатеричных цифр";
        record_.CrosswordSha256 = std::string(value);
    } else if (key == "started" || key == "ended") {
        const auto time = ParseUtcTime(value);
        if (!time) return "«" + std::string(key) + "» не время вида 2027-01-02T08:15:00Z";
        (key == "started" ? record_.StartedAt : record_.EndedAt) = *time;
        ended_ = ended_ || key == "ended";
    } else if (key == "ending") {
        const auto ending = EndingNamed(value);
        if (!ending) return "«ending» не playing, solved или ended-before";
        record_.Ending = *ending;
    } else if (key == "seconds") {
        const auto seconds = Digits<int>(value);
        if (!seconds) return "«seconds» не число секунд";
        record_.Seconds = *seconds;
    }
    return std::nullopt;
}

RecordReading RecordReader::Read(std::string_view text) {
    int lineNumber = 0;
    bool first = true;
    while (!text.empty()) {
        // Without a final line break, end is npos and the rest of the text is the last line.
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The cast matters where char is signed: bytes of non-Latin letters would be negative
        // there and count as below 0x20. Tabs are refused too, as is a carriage return inside a
        // line.
        const auto control = std::find_if(line.begin(), line.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        if (control != line.end())
            return {std::nullopt, "строка " + std::to_string(lineNumber) + ": управляющий знак " +
                                      CodeOf(static_cast<unsigned char>(*control))};
        if (first) {
            first = false;
            if (!line.starts_with(Marker)) return {std::nullopt, "это не запись результата кроссворда"};
            const auto version = line.substr(Marker.size());
            const auto dot = version.find('.');
            const auto major = Digits<int>(version.substr(0, dot));
            // Both numbers are required: "1", "1." and "0.3" are refused as no record, while "1.7"
            // passes and "2.0" gets the advice to update below.
            if (dot == version.npos || !major || *major == 0 || !Digits<int>(version.substr(dot + 1)))
                return {std::nullopt, "это не запись результата кроссворда"};
            if (*major > ResultRecordVersion)
                return {std::nullopt, "запись версии " + std::to_string(*major) +
                                          ", а эта программа читает записи версии " +
                                          std::to_string(ResultRecordVersion) + ": обновите программу"};
            continue;
        }
        // Blank lines are allowed after the first line, and still count in the line numbers of
        // messages.
        if (line.empty()) continue;
        // The first colon ends the key; later ones belong to the value, as in a time.
        const auto colon = line.find(':');
        if (colon == line.npos)
            return {std::nullopt, "строка " + std::to_string(lineNumber) + ": нет «:» после имени"};
        std::string_view value = line.substr(colon + 1);
        // Takes off the one space that RecordText writes; further spaces are part of the value.
        if (value.starts_with(' ')) value.remove_prefix(1);
        if (auto problem = Line(line.substr(0, colon), value))
            return {std::nullopt, "строка " + std::to_string(lineNumber) + ": " + *problem};
    }
    if (first) return {std::nullopt, "пустой файл"};
    // "ended" is missing from this list because the next check ties it to the ending.
    for (std::string_view key :
         {"pupil", "class", "computer", "login", "title", "sha256", "started", "ending", "seconds"})
        if (std::find(seen_.begin(), seen_.end(), key) == seen_.end())
            return {std::nullopt, "нет строки «" + std::string(key) + ":»"};
    // "ended" must be present exactly when the ending is not playing, the same condition under
    // which RecordText writes it.
    if (ended_ != (record_.Ending != AttemptEnding::Playing))
        return {std::nullopt, ended_ ? "у незаконченной попытки есть «ended»" : "нет строки «ended:»"};
    // Checked last because "seconds" may stand after the rows. Unsolved rows pass, as -1 is below
    // any number of seconds read.
    for (std::size_t r = 0; r < record_.Rows.size(); ++r)
        if (record_.Rows[r].SolvedAfterSeconds > record_.Seconds)
            return {std::nullopt, "ряд " + std::to_string(r + 1) + " решён позже конца попытки"};
    return {std::move(record_), {}};
}

// Works on bytes, so a Cyrillic letter, two bytes in UTF-8, becomes two "_". Dots are replaced
// too, so a name built from these parts doesn't start with a dot and IsRecordFileName accepts it.
std::string FileNamePart(std::string_view text) {
    std::string part;
    for (char c : text.substr(0, 40))
        part +=
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ? c : '_';
    return part.empty() ? "_" : part;
}

}  // namespace

std::string UtcTimeText(std::int64_t secondsSinceEpoch) {
    // The clamp keeps the division and remainder below non-negative and the year at four digits,
    // the fixed layout that ParseUtcTime and RecordFileName cut by position.
    const std::int64_t t = std::clamp<std::int64_t>(secondsSinceEpoch, 0, LastTime);
    const auto date = CivilFromDays(t / 86400);
    // For 90061 the day is 1 and the rest 3661, which gives 1970-01-02T01:01:01Z.
    const std::int64_t second = t % 86400;
    return std::to_string(date.Year) + "-" + TwoDigits(date.Month) + "-" + TwoDigits(date.Day) + "T" +
           TwoDigits(second / 3600) + ":" + TwoDigits(second / 60 % 60) + ":" + TwoDigits(second % 60) + "Z";
}

std::optional<std::int64_t> ParseUtcTime(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    const auto year = Digits<int>(text.substr(0, 4)), month = Digits<int>(text.substr(5, 2)),
               day = Digits<int>(text.substr(8, 2)), hour = Digits<int>(text.substr(11, 2)),
               minute = Digits<int>(text.substr(14, 2)), second = Digits<int>(text.substr(17, 2));
    if (!year || !month || !day || !hour || !minute || !second || *year < 1970 || *month < 1 || *month > 12 ||
        *day < 1 || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    const std::int64_t days = DaysFromCivil(*year, *month, *day);
    // A day past the month's end comes back under a smaller number in a later month: 31 April
    // returns as 1 May, and 1 is not 31.
    if (CivilFromDays(days).Day != *day) return std::nullopt;  // 31 April, 29 February of a common year
    return days * 86400 + *hour * 3600 + *minute * 60 + *second;
}

std::string RecordText(const ResultRecord& record) {
    const int seconds = std::max(record.Seconds, 0);
    std::string text = std::string(Marker) + std::to_string(ResultRecordVersion) + "." +
                       std::to_string(ResultRecordMinorVersion) + "\n";
    const auto line = [&text](std::string_view key, const std::string& value) {
        text += std::string(key) + ": " + value + "\n";
    };
    // Lines are written even when their value is empty, because the reader demands these keys.
    line("pupil", OneLineValue(record.Pupil));
    line("class", OneLineValue(record.Class));
    line("computer", OneLineValue(record.Computer));
    line("login", OneLineValue(record.Login));
    line("title", OneLineValue(record.CrosswordTitle));
    // Uppercase hex is lowered, since the reader takes lowercase only; a hash that is still
    // malformed is written as empty.
    std::string hash = record.CrosswordSha256;
    std::transform(hash.begin(), hash.end(), hash.begin(),
                   [](char c) { return c >= 'A' && c <= 'F' ? char(c - 'A' + 'a') : c; });
    line("sha256", IsHash(hash) ? hash : "");
    line("started", UtcTimeText(record.StartedAt));
    if (record.Ending != AttemptEnding::Playing) line("ended", UtcTimeText(record.EndedAt));
    line("ending", std::string(EndingName(record.Ending)));
    line("seconds", std::to_string(seconds));
    for (std::size_t r = 0; r < record.Rows.size() && r < MaxRecordRows; ++r)
        line("row " + std::to_string(r + 1), RowValue(record.Rows[r], seconds));
    return text;
}

RecordReading ReadRecord(std::string_view bytes) {
    if (bytes.size() > MaxResultRecordBytes)
        return {std::nullopt, "файл больше 64 КБ: это не запись результата"};
    // Left in place, the byte order mark would keep the first line from matching the marker.
    if (bytes.starts_with(Utf8Bom)) bytes.remove_prefix(Utf8Bom.size());
    // Checked once for the whole text; the reader then cuts at ASCII characters, which never
    // splits a multi-byte one.
    if (!DecodeUtf8(bytes)) return {std::nullopt, "это не текст в UTF-8: не запись результата"};
    return RecordReader().Read(bytes);
}

std::string RecordFileName(const std::string& computer, const std::string& login, std::int64_t startedAt,
                           std::string_view randomPart) {
    std::string time = UtcTimeText(startedAt);  // 2027-01-02T08:15:00Z
    // Drops the punctuation by position: 2027-01-02T08:15:00Z becomes 20270102-081500.
    time = time.substr(0, 4) + time.substr(5, 2) + time.substr(8, 2) + "-" + time.substr(11, 2) +
           time.substr(14, 2) + time.substr(17, 2);
    return FileNamePart(computer) + "_" + FileNamePart(login) + "_" + time + "_" + FileNamePart(randomPart) +
           std::string(ResultFileSuffix);
}

// Judges the name alone; ResultsFolder::Look checks separately that the entry is a regular file.
bool IsRecordFileName(std::string_view name) {
    return !name.starts_with('.') && name.size() > ResultFileSuffix.size() &&
           name.ends_with(ResultFileSuffix);
}

}  // namespace crossword
