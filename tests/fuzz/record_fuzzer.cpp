// libFuzzer entry point: reads arbitrary bytes as a pupil's result record,
// as the teacher's table reads whatever lies in the lab's shared folder.
// Bytes not read must say why in one line of visible text; a record read
// must hold only what its writer could have written, and write out and read
// back to the same record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pupil_name.h"
#include "require.h"
#include "result_record.h"
#include "utf8.h"
#include "visible_text.h"

namespace {

using namespace crossword;

// Both the checks here lean on Require aborting: once the first has passed, the optional holds
// text, so the second can dereference it. An empty message fails as well, since it would leave an
// unread file with no reason given.
void CheckProblem(const RecordReading& reading) {
    const auto problem = DecodeUtf8(reading.Problem);
    Require(!reading.Problem.empty() && problem.has_value(), "a refusal says why in UTF-8 text");
    Require(std::none_of(problem->begin(), problem->end(), IsInvisible),
            "a refusal shows no control or invisible character");
    // The size is in UTF-8 bytes, not characters, so a Cyrillic letter uses up two of them.
    Require(reading.Problem.size() < 1024, "a refusal quotes only an excerpt");
}

// The length is counted on the decoded text, so a word of five Cyrillic letters counts as 5
// although it takes 10 bytes. An empty value passes every check here.
void CheckText(const std::string& value) {
    const auto text = DecodeUtf8(value);
    Require(text.has_value(), "a text value is UTF-8");
    Require(text->size() <= MaxRecordTextChars, "a text value is no longer than its limit");
    Require(std::none_of(text->begin(), text->end(), IsInvisible),
            "a text value holds only visible characters");
}

void CheckRecord(const ResultRecord& record) {
    Require(!PupilNameProblem(*DecodeUtf8(record.Pupil)), "the pupil's name is one the name screen takes");
    Require(!ClassNameProblem(*DecodeUtf8(record.Class)), "the class is one the name screen takes");
    for (const auto* text : {&record.Computer, &record.Login, &record.CrosswordTitle}) CheckText(*text);
    const auto& hash = record.CrosswordSha256;
    // An empty hash is allowed; anything else must be exactly 64 digits, and an uppercase 'A'
    // already breaks the rule.
    Require(hash.empty() ||
                (hash.size() == 64 &&
                 std::all_of(hash.begin(), hash.end(),
                             [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })),
            "the hash is 64 lowercase hex digits or none");
    Require(record.Seconds >= 0, "the time played is not negative");
    Require(record.Rows.size() <= MaxRecordRows, "no more rows than the board has");
    for (const auto& row : record.Rows) {
        // A value of -1 stands for a row not solved. With Seconds at 60 the accepted range is -1
        // to 60, and 61 would mean a row solved after the attempt's time ran out.
        Require(row.SolvedAfterSeconds >= -1 && row.SolvedAfterSeconds <= record.Seconds,
                "a row is solved within the attempt");
        Require(row.Used || (row.SolvedAfterSeconds == -1 && !row.HintShown), "an unused row is only unused");
    }
    // Read this as an implication: while the ending is Playing, EndedAt must be 0. Other endings
    // are not constrained here.
    Require(record.Ending != AttemptEnding::Playing || record.EndedAt == 0,
            "an attempt being played has not ended");

    // The round trip starts from the record, not from the fuzzer's bytes, so input may be laid out
    // differently from what RecordText writes. Comparing the records shows that no field is lost;
    // comparing the texts shows that writing is stable.
    const std::string text = RecordText(record);
    Require(text.size() <= MaxResultRecordBytes, "a record's text fits the reader's limit");
    const auto again = ReadRecord(text);
    Require(again.Record.has_value() && again.Problem.empty(), "the written record reads back");
    Require(*again.Record == record, "the written record reads back the same");
    Require(RecordText(*again.Record) == text, "the written text is written again byte for byte");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto reading = ReadRecord(bytes);
    // Each reading is held to one of two outcomes: a record with an empty Problem, or no record
    // and a Problem that passes CheckProblem.
    if (reading.Record) {
        Require(reading.Problem.empty(), "a record read has no problem");
        CheckRecord(*reading.Record);
    } else {
        CheckProblem(reading);
    }
    return 0;
}
