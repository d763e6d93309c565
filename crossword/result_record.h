// A pupil's result of one attempt at a crossword, as the small text file the
// game leaves in the computer lab's shared folder: written by the game while
// the pupil plays, read by the teacher's class table. Any pupil can write
// into that folder, so reading a record is reading input from a stranger:
// bounded, strict, and never trusted further than it checks.
//
// The file, UTF-8, one «key: value» line each (see the README):
//
//     crossword-zelmarit result 1.0
//     pupil: Иванова Мария
//     class: 5Б
//     computer: lab-07
//     login: pupil07
//     title: Растения
//     sha256: 9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08
//     started: 2027-01-02T08:15:00Z
//     ended: 2027-01-02T08:27:41Z
//     ending: solved
//     seconds: 761
//     row 1: 95
//     row 2: 240 hint
//     row 3: unused
//     row 4: - hint
//
// The first line names the format and its version, MAJOR.MINOR. A newer minor
// version only adds keys, which a reader passes over; a newer major version is
// refused with its reason. «ended» is there once the attempt has ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

inline constexpr int ResultRecordVersion = 1;       // the major version this program writes and reads
inline constexpr int ResultRecordMinorVersion = 0;  // the minor version it writes
inline constexpr std::size_t MaxResultRecordBytes = 64 * 1024;
// The most characters of a text value (a name, the title); the writer cuts a
// longer one, the reader refuses it.
inline constexpr std::size_t MaxRecordTextChars = 200;
// The most rows a record holds: the board's row slots.
inline constexpr std::size_t MaxRecordRows = 10;
// How every record's file name ends; the writer's temporary files begin with
// a dot and end otherwise.
inline constexpr std::string_view ResultFileSuffix = ".crossword-result";

enum class AttemptEnding { Playing, Solved, EndedBefore };

struct RowResult {
    int SolvedAfterSeconds = -1;  // seconds from the start; -1: not solved
    bool HintShown = false;
    bool Used = true;  // false for an empty row of the board, which is neither solved nor hinted
    bool operator==(const RowResult&) const = default;
};

struct ResultRecord {
    std::string Pupil, Class, Computer, Login;
    std::string CrosswordTitle, CrosswordSha256;  // hex, lowercase
    std::int64_t StartedAt = 0;                   // seconds since the epoch, UTC
    std::int64_t EndedAt = 0;                     // 0 while playing
    AttemptEnding Ending = AttemptEnding::Playing;
    int Seconds = 0;              // the time played, up to the last write
    std::vector<RowResult> Rows;  // row r of the board is Rows[r - 1]
    bool operator==(const ResultRecord&) const = default;
};

// The file's bytes. Whatever else the record holds, the text reads back as
// long as the pupil and the class are as the name screen takes them: a text
// value's line breaks, control and other invisible characters become
// spaces, bytes that are not UTF-8 become «�», a value is cut to
// MaxRecordTextChars, rows beyond MaxRecordRows are left out, and numbers
// out of their range are clamped into it.
std::string RecordText(const ResultRecord& record);

struct RecordReading {
    std::optional<ResultRecord> Record;
    std::string Problem;  // in Russian, why the bytes are not a record; empty when read
};

// Reads a record's bytes; never throws, in time linear in their size, and
// refuses more than MaxResultRecordBytes. Refused: bytes that are not UTF-8
// text, a first line that is not the marker, a newer major version, a
// known key twice or missing, a value out of its form or range (a pupil's
// name or class as PupilNameProblem and ClassNameProblem judge them, a text
// with an invisible character, a hash that is not 64 lowercase hex digits),
// rows out of order. Unknown keys are passed over.
RecordReading ReadRecord(std::string_view bytes);

// A file name no two attempts share: the computer, the login, the start time
// and the random string, each of letters, digits and «-» only (any other
// byte becomes «_», each cut to 40 bytes), joined by «_», with
// ResultFileSuffix. Safe on any file system a lab shares (no «:», no «/»).
std::string RecordFileName(const std::string& computer, const std::string& login, std::int64_t startedAt,
                           std::string_view randomPart);

// Whether a folder's entry is named as a record: not hidden, ending in
// ResultFileSuffix.
bool IsRecordFileName(std::string_view name);

// "2027-01-02T08:15:00Z" for seconds since the epoch (years 1970 to 9999;
// others are clamped), and back; nothing for any other text.
std::string UtcTimeText(std::int64_t secondsSinceEpoch);
std::optional<std::int64_t> ParseUtcTime(std::string_view text);

}  // namespace crossword
