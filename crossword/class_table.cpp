/*
 * Turns result records and unreadable files into table lines, then sorts, filters, sums up and
 * exports them. LineOfRecord and LineOfUnreadFile work out a line's cells once, and Put stores the
 * line in a map under its file name. A change to the table, its sorting or its filter only marks
 * the cached list of pointers stale, and Shown rebuilds it on the next call. Summary and
 * ClassTableCsv read through Shown, so they cover just the lines on view. Crosswords goes over the
 * whole map instead, so the choices offered do not shrink when a filter is set.
 */
#include "class_table.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>
#include <tuple>
#include <utility>

#include "maker_keyword.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

// The text as characters, each byte that is not UTF-8 as U+FFFD, at most
// `limit` of them; `cut` tells whether there were more.
std::u32string Characters(std::string_view bytes, std::size_t limit, bool& cut) {
    std::u32string text;
    cut = false;
    while (!bytes.empty()) {
        // Checked only while bytes remain, so a text of exactly `limit` characters is not reported
        // as cut; one more character is.
        if (text.size() == limit) {
            cut = true;
            break;
        }
        const auto c = DecodeFirstUtf8(bytes);
        // A NUL becomes U+FFFD too. A failed decode steps over a single byte, so the loop always
        // moves on and decoding resumes at the next byte.
        text += c && c->Code != 0 ? c->Code : U'\uFFFD';
        bytes.remove_prefix(c ? c->Length : 1);
    }
    return text;
}

// A cut text ends up one character over the limit because of the «…»; SortKey, reading it with the
// same limit, leaves that mark out of the key.
std::string Kept(std::string_view bytes) {
    bool cut = false;
    const std::u32string text = Characters(bytes, MaxKeptTextLength, cut);
    return EncodeUtf8(text) + (cut ? "…" : "");
}

// The limit counts decoded characters, before VisibleText makes them visible.
std::string ShownText(std::string_view bytes) {
    bool cut = false;
    const std::u32string text = Characters(bytes, MaxShownTextLength, cut);
    return VisibleText(text) + (cut ? "…" : "");
}

// Russian letters as the form folds them; Latin ones too, for a class «5B».
char32_t Folded(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
    return FoldLetter(c);
}

// Both sides of a comparison must be folded the same way, so keys are compared with keys, never
// with the record's own text.
std::u32string SortKey(std::string_view bytes) {
    bool cut = false;
    std::u32string key = Characters(bytes, MaxKeptTextLength, cut);
    for (char32_t& c : key) c = Folded(c);
    return key;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Numbers within the text compare as numbers: «9Б» before «10А».
int NaturalCompare(const std::u32string& a, const std::u32string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Leading zeros are skipped, so «05» and «5» compare as equal here and the text after
            // them decides.
            std::size_t ai = i, bj = j;
            while (ai < a.size() && a[ai] == U'0') ++ai;
            while (bj < b.size() && b[bj] == U'0') ++bj;
            std::size_t ae = ai, be = bj;
            while (ae < a.size() && IsDigit(a[ae])) ++ae;
            while (be < b.size() && IsDigit(b[be])) ++be;
            // Without leading zeros the longer run of digits is the larger number: «9» has one
            // digit and «10» two, so «9Б» comes first. Only runs of equal length are compared
            // digit by digit. Nothing is converted to an integer, so a long run cannot overflow.
            if (ae - ai != be - bj) return ae - ai < be - bj ? -1 : 1;
            if (const int c = a.compare(ai, ae - ai, b, bj, be - bj)) return c < 0 ? -1 : 1;
            i = ae, j = be;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
        ++i, ++j;
    }
    // One text has run out with no difference found, so the one with something left goes after it:
    // «5» before «5А».
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

// Needs only operator<, so it also takes pairs, which compare by their second part when the first
// parts are equal.
template <class T>
int Compare(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// Sets the order of the last column: solved, then broken off, then still playing. CompareBy pairs
// the rank with EndedAt, so attempts that ended alike go by their time of ending.
int EndingRank(AttemptEnding ending) {
    switch (ending) {
        case AttemptEnding::Solved:
            return 0;
        case AttemptEnding::EndedBefore:
            return 1;
        case AttemptEnding::Playing:
            break;
    }
    return 2;
}

std::string EndingText(AttemptEnding ending) {
    switch (ending) {
        case AttemptEnding::Solved:
            return "решён";
        case AttemptEnding::EndedBefore:
            return "прерван";
        case AttemptEnding::Playing:
            break;
    }
    return "не окончен";
}

// Both lines must have a Record, as it is dereferenced unchecked; Before deals with unread files
// first. Returns a negative number, zero or a positive one, always for ascending order.
int CompareBy(ClassColumn column, const ClassLine& a, const ClassLine& b) {
    const ResultRecord& ra = *a.Record;
    const ResultRecord& rb = *b.Record;
    switch (column) {
        case ClassColumn::Pupil:
            return NaturalCompare(a.PupilKey, b.PupilKey);
        case ClassColumn::Class:
            return NaturalCompare(a.ClassKey, b.ClassKey);
        case ClassColumn::Crossword:
            return NaturalCompare(a.CrosswordKey, b.CrosswordKey);
        case ClassColumn::Started:
            return Compare(ra.StartedAt, rb.StartedAt);
        case ClassColumn::Minutes:
            return Compare(ra.Seconds, rb.Seconds);
        case ClassColumn::RowsSolved:
            return Compare(std::pair(a.RowsSolved, a.RowsTotal), std::pair(b.RowsSolved, b.RowsTotal));
        case ClassColumn::Hints:
            return Compare(a.Hints, b.Hints);
        case ClassColumn::Finished:
            return Compare(std::pair(EndingRank(ra.Ending), ra.EndedAt),
                           std::pair(EndingRank(rb.Ending), rb.EndedAt));
    }
    return 0;
}

// Records first, in the column's order, ties by pupil and start; then the
// unread files by name.
bool Before(const ClassLine& a, const ClassLine& b, ClassColumn column, SortOrder order) {
    // Decided before the sort order is looked at, so a descending sort still leaves the unread
    // files at the end.
    if (a.Record.has_value() != b.Record.has_value()) return a.Record.has_value();
    if (!a.Record) return a.FileName < b.FileName;
    // Descending tests c > 0 rather than negating the whole result: equal lines must fall through
    // to the ties, or std::sort would be told that each goes before the other. The ties below stay
    // ascending in both orders.
    if (const int c = CompareBy(column, a, b)) return order == SortOrder::Ascending ? c < 0 : c > 0;
    if (const int c = NaturalCompare(a.PupilKey, b.PupilKey)) return c < 0;
    if (a.Record->StartedAt != b.Record->StartedAt) return a.Record->StartedAt < b.Record->StartedAt;
    // File names are the map's keys and so differ, which leaves no two lines equal. The order
    // shown therefore does not depend on how the unordered map happens to hold them.
    return a.FileName < b.FileName;
}

}  // namespace

std::string ColumnTitle(ClassColumn column) {
    switch (column) {
        case ClassColumn::Pupil:
            return "Ученик";
        case ClassColumn::Class:
            return "Класс";
        case ClassColumn::Crossword:
            return "Кроссворд";
        case ClassColumn::Started:
            return "Начало";
        case ClassColumn::Minutes:
            return "Минуты";
        case ClassColumn::RowsSolved:
            return "Строки";
        case ClassColumn::Hints:
            return "Подсказки";
        case ClassColumn::Finished:
            return "Итог";
    }
    return {};
}

std::string LocalTimeText(std::int64_t secondsSinceEpoch) {
    // Up to the last second of the year 9999.
    if (secondsSinceEpoch <= 0 || secondsSinceEpoch > 253402300799) return "—";
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    if (!::localtime_r(&time, &local)) return "—";
    char text[32];
    if (std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &local) == 0) return "—";
    return text;
}

std::string MinutesText(std::int64_t seconds) {
    if (seconds < 0) return "—";
    // A tenth of a minute is 6 seconds, and adding 30 before dividing by 60 rounds to the nearest:
    // 450 s gives 4530 / 60 = 75, shown as «7,5»; 2 s gives 50 / 60 = 0, shown as «0,0».
    const std::int64_t tenths = (seconds * 10 + 30) / 60;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

ClassLine LineOfRecord(std::string fileName, ResultRecord record) {
    // The texts are shortened first, because the keys, the id and the cells below are all made
    // from the shortened ones.
    ClassLine line;
    line.FileName = std::move(fileName);
    for (std::string* text : {&record.Pupil, &record.Class, &record.Computer, &record.Login,
                              &record.CrosswordTitle, &record.CrosswordSha256})
        *text = Kept(*text);
    // Out of the board's rows that have an answer.
    for (const RowResult& row : record.Rows) {
        if (!row.Used) continue;
        ++line.RowsTotal;
        // A negative SolvedAfterSeconds counts as not solved; 0 counts as solved.
        line.RowsSolved += row.SolvedAfterSeconds >= 0 ? 1 : 0;
        line.Hints += row.HintShown ? 1 : 0;
    }
    line.PupilKey = SortKey(record.Pupil);
    line.ClassKey = SortKey(record.Class);
    line.CrosswordKey = SortKey(record.CrosswordTitle);
    // Without a hash the title stands in for it. The prefix marks such an id, and Crosswords looks
    // for it to know that there is no hash to show.
    line.CrosswordId =
        record.CrosswordSha256.empty() ? "title:" + record.CrosswordTitle : record.CrosswordSha256;
    auto cell = [&line](ClassColumn column) -> std::string& {
        return line.Shown[static_cast<std::size_t>(column)];
    };
    cell(ClassColumn::Pupil) = ShownText(record.Pupil);
    cell(ClassColumn::Class) = ShownText(record.Class);
    cell(ClassColumn::Crossword) = ShownText(record.CrosswordTitle);
    cell(ClassColumn::Started) = LocalTimeText(record.StartedAt);
    cell(ClassColumn::Minutes) = MinutesText(record.Seconds);
    cell(ClassColumn::RowsSolved) = std::to_string(line.RowsSolved) + " из " + std::to_string(line.RowsTotal);
    cell(ClassColumn::Hints) = std::to_string(line.Hints);
    cell(ClassColumn::Finished) = EndingText(record.Ending);
    // Moved last, since every cell above still reads from the record.
    line.Record = std::move(record);
    return line;
}

ClassLine LineOfUnreadFile(std::string fileName, std::string problem) {
    // Record stays empty, which is how the rest of the code knows an unread file. The reason goes
    // in the crossword's cell, and the keys and the id are left empty.
    ClassLine line;
    line.Shown[static_cast<std::size_t>(ClassColumn::Pupil)] = ShownText(fileName);
    line.Shown[static_cast<std::size_t>(ClassColumn::Crossword)] = ShownText(problem);
    line.Shown[static_cast<std::size_t>(ClassColumn::Finished)] = std::string(NotReadText);
    line.FileName = std::move(fileName);
    line.Problem = std::move(problem);
    return line;
}

std::string SummaryText(const ClassSummary& s) {
    std::string text = "Попыток: " + std::to_string(s.Attempts) + ", учеников: " + std::to_string(s.Pupils) +
                       ", решили: " + std::to_string(s.Solved) + ", подсказок: " + std::to_string(s.Hints);
    if (s.AverageSolvingSeconds >= 0)
        text += ", в среднем на решение: " + MinutesText(s.AverageSolvingSeconds) + " мин";
    if (s.Unread > 0) text += "; не прочитано файлов: " + std::to_string(s.Unread);
    return text;
}

void ClassTable::Put(ClassLine line) {
    // The key and the line each hold the name, so it is copied out before the line is moved.
    std::string name = line.FileName;
    lines_.insert_or_assign(std::move(name), std::move(line));
    stale_ = true;
}

void ClassTable::Remove(const std::string& fileName) {
    // The cached list may still point to the erased line, so it must be rebuilt before anyone
    // reads it. When nothing was erased it stays good.
    if (lines_.erase(fileName) > 0) stale_ = true;
}

void ClassTable::SortBy(ClassColumn column, SortOrder order) {
    column_ = column;
    order_ = order;
    stale_ = true;
}

void ClassTable::FilterBy(std::optional<std::string> crosswordId) {
    filter_ = std::move(crosswordId);
    stale_ = true;
}

// The pointers lead into the map's own elements, which stay in place when others are added. Though
// const, a call may rewrite shown_ and stale_, so threads sharing a table need a lock around it.
const std::vector<const ClassLine*>& ClassTable::Shown() const {
    if (!stale_) return shown_;
    shown_.clear();
    shown_.reserve(lines_.size());
    for (const auto& [name, line] : lines_)
        if (!filter_ || (line.Record && line.CrosswordId == *filter_)) shown_.push_back(&line);
    std::sort(shown_.begin(), shown_.end(),
              [this](const ClassLine* a, const ClassLine* b) { return Before(*a, *b, column_, order_); });
    stale_ = false;
    return shown_;
}

std::vector<CrosswordChoice> ClassTable::Crosswords() const {
    struct Found {
        std::string Title;
        std::u32string Key;
        std::size_t Lines = 0;
    };
    std::unordered_map<std::string, Found> found;
    // Counted once per id, not per line, so many attempts at one crossword do not make its title
    // look shared.
    std::unordered_map<std::string, int> titles;  // how many crosswords have each title
    for (const auto& [name, line] : lines_) {
        if (!line.Record) continue;
        auto [it, added] = found.try_emplace(line.CrosswordId);
        if (added) {
            it->second.Title = line.Record->CrosswordTitle;
            it->second.Key = line.CrosswordKey;
            ++titles[line.Record->CrosswordTitle];
        }
        ++it->second.Lines;
    }
    std::vector<std::pair<std::u32string, CrosswordChoice>> sorted;
    for (const auto& [id, f] : found) {
        std::string shown = ShownText(f.Title);
        // Two crosswords titled «Вода» get the first 8 characters of their hashes, as in «Вода
        // (1a2b3c4d)». One known only by its title keeps the plain name.
        if (titles[f.Title] > 1 && !id.starts_with("title:"))
            shown += " (" + VisibleName(id.substr(0, 8)) + ")";
        sorted.push_back({f.Key, {id, shown, f.Lines}});
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (const int c = NaturalCompare(a.first, b.first)) return c < 0;
        // Ids are unique, so crosswords whose keys and names match still come in a fixed order.
        return a.second.Name < b.second.Name || (a.second.Name == b.second.Name && a.second.Id < b.second.Id);
    });
    std::vector<CrosswordChoice> choices;
    for (auto& [key, choice] : sorted) choices.push_back(std::move(choice));
    return choices;
}

ClassSummary ClassTable::Summary() const {
    ClassSummary summary;
    // Folded keys make «Иванов» and «иванов» of one class a single pupil; the same name in another
    // class is a second one.
    std::set<std::pair<std::u32string, std::u32string>> pupils;
    std::int64_t solvingSeconds = 0;
    for (const ClassLine* line : Shown()) {
        if (!line->Record) {
            ++summary.Unread;
            continue;
        }
        ++summary.Attempts;
        pupils.insert({line->PupilKey, line->ClassKey});
        summary.Hints += line->Hints;
        if (line->Record->Ending == AttemptEnding::Solved) {
            ++summary.Solved;
            // A negative time adds nothing, so it cannot pull the sum down, though its attempt
            // still counts in the average.
            solvingSeconds += std::max(line->Record->Seconds, 0);
        }
    }
    summary.Pupils = pupils.size();
    // Guards the division and leaves the average at -1 when nothing was solved. The division drops
    // the fraction: 400 s and 405 s give 402.
    if (summary.Solved > 0)
        summary.AverageSolvingSeconds =
            static_cast<int>(solvingSeconds / static_cast<std::int64_t>(summary.Solved));
    return summary;
}

std::string CsvField(std::string_view text) {
    // The apostrophe goes in before the check for quoting, so it lands inside the quotes: =1;2
    // becomes "'=1;2". The «—» of an unknown time is not the ASCII minus and gets no apostrophe.
    std::string field;
    // A spreadsheet takes these first characters for the start of a formula.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        field = "'";
    field += text;
    if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        // A quote inside the field is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string ClassTableCsv(const ClassTable& table) {
    std::string csv = "\xEF\xBB\xBF";
    // The fields are views, some of them of temporary strings; those live until the call ends, so
    // row must copy the text into csv and keep no view.
    auto row = [&csv](std::initializer_list<std::string_view> fields) {
        bool first = true;
        for (std::string_view field : fields) {
            if (!first) csv += ';';
            csv += CsvField(field);
            first = false;
        }
        csv += "\r\n";
    };
    row({"Ученик", "Класс", "Компьютер", "Пользователь", "Кроссворд", "Начало", "Окончание", "Минуты",
         "Решено строк", "Всего строк", "Подсказки", "Итог", "Файл"});
    for (const ClassLine* line : table.Shown()) {
        const std::string file = VisibleName(line->FileName);
        if (!line->Record) {
            // Eleven empty fields put the reason under «Итог» and the name under «Файл»; a change
            // to the headings must change both kinds of row.
            row({"", "", "", "", "", "", "", "", "", "", "", std::string(NotReadText) + ": " + line->Problem,
                 file});
            continue;
        }
        const ResultRecord& r = *line->Record;
        // The texts come from the record, not from the cells, so they are not cut to a cell's
        // length. An attempt with no time of ending gets an empty field instead of «—».
        row({r.Pupil, r.Class, r.Computer, r.Login, r.CrosswordTitle, LocalTimeText(r.StartedAt),
             r.EndedAt > 0 ? LocalTimeText(r.EndedAt) : "", MinutesText(r.Seconds),
             std::to_string(line->RowsSolved), std::to_string(line->RowsTotal), std::to_string(line->Hints),
             line->Shown[static_cast<std::size_t>(ClassColumn::Finished)], file});
    }
    return csv;
}

}  // namespace crossword
