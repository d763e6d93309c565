// The teacher's table of a class's results: one line for each record file
// of the results folder, a pupil's attempt or a file that could not be read.
// Lines sort by any column and filter by crossword; the table sums up what
// it shows and writes it as CSV. Every text comes from a pupil's file, so
// what the table shows is plain visible text, cut to a length a cell takes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "result_record.h"

namespace crossword {

enum class ClassColumn { Pupil, Class, Crossword, Started, Minutes, RowsSolved, Hints, Finished };
inline constexpr int ClassColumnCount = 8;
enum class SortOrder { Ascending, Descending };

// The column's heading: «Ученик», «Класс», …
std::string ColumnTitle(ClassColumn column);

// A record's texts are kept to this many characters, as its reader keeps
// them: a name longer than that is no pupil's.
inline constexpr std::size_t MaxKeptTextLength = MaxRecordTextChars;
// A table cell shows this many characters of a text, then «…».
inline constexpr std::size_t MaxShownTextLength = 60;

// What a line of the table says of an unreadable file in its last column.
inline constexpr std::string_view NotReadText = "не прочитан";

struct ClassLine {
    std::string FileName;                // in the folder, as bytes
    std::optional<ResultRecord> Record;  // nothing: the file could not be read
    std::string Problem;                 // why not, in Russian
    // Worked out once from the above.
    std::array<std::string, ClassColumnCount> Shown;  // each cell's text, visible and cut
    int RowsSolved = 0, RowsTotal = 0, Hints = 0;
    std::u32string PupilKey, ClassKey, CrosswordKey;  // for sorting: lowercase, «ё» as «е»
    std::string CrosswordId;                          // what the filter goes by
};

// The line for a file: its record, or why it could not be read.
ClassLine LineOfRecord(std::string fileName, ResultRecord record);
ClassLine LineOfUnreadFile(std::string fileName, std::string problem);

// A crossword the filter offers: its name (the title, with the start of its
// file's SHA-256 when another crossword has the same title) and how many
// lines it has.
struct CrosswordChoice {
    std::string Id;
    std::string Name;
    std::size_t Lines = 0;
};

// The lines shown, summed up.
struct ClassSummary {
    std::size_t Attempts = 0;  // lines of records
    std::size_t Pupils = 0;    // different names in the same class
    std::size_t Solved = 0;
    std::size_t Unread = 0;
    std::int64_t Hints = 0;
    int AverageSolvingSeconds = -1;  // of the solved attempts; -1: none solved
};

// «Попыток: 30 (учеников: 28), решили: 12, …», one line.
std::string SummaryText(const ClassSummary& summary);

class ClassTable {
public:
    // Puts the line in, in place of the line of the same file.
    void Put(ClassLine line);
    void Remove(const std::string& fileName);
    bool Contains(const std::string& fileName) const { return lines_.contains(fileName); }
    std::size_t Size() const { return lines_.size(); }

    // Unread files always come after the records, in the order of their names.
    void SortBy(ClassColumn column, SortOrder order);
    ClassColumn SortColumn() const { return column_; }
    SortOrder Order() const { return order_; }
    // Only the lines of one crossword (a CrosswordChoice's Id); nothing: all
    // lines, unread files included.
    void FilterBy(std::optional<std::string> crosswordId);
    const std::optional<std::string>& Filter() const { return filter_; }

    // The lines shown, sorted and filtered; valid until the table changes.
    const std::vector<const ClassLine*>& Shown() const;
    // Every crossword of the table, by name.
    std::vector<CrosswordChoice> Crosswords() const;
    ClassSummary Summary() const;

private:
    std::unordered_map<std::string, ClassLine> lines_;
    ClassColumn column_ = ClassColumn::Started;
    SortOrder order_ = SortOrder::Ascending;
    std::optional<std::string> filter_;
    mutable std::vector<const ClassLine*> shown_;
    mutable bool stale_ = true;
};

// The shown lines as CSV for a Russian spreadsheet: UTF-8 with a byte-order
// mark, «;» between fields, CRLF line ends, RFC 4180 quoting; a text that a
// spreadsheet would take for a formula (=, +, -, @ first) starts with «'».
std::string ClassTableCsv(const ClassTable& table);
// One field as that CSV writes it.
std::string CsvField(std::string_view text);

// A moment as the table shows it, in the computer's time zone:
// «02.01.2027 09:05»; «—» for one no clock shows.
std::string LocalTimeText(std::int64_t secondsSinceEpoch);
// Seconds as minutes with one decimal after a comma: «7,5»; «—» when negative.
std::string MinutesText(std::int64_t seconds);

}  // namespace crossword
