/*
 * Turns the visible check pictures and the hinted row into a stored attempt record. Rows, times
 * and ending change only while the ending is Playing; after Checked or End has set another ending,
 * later calls return false and leave the record alone. The answer check must have updated the
 * pictures before Checked reads them.
 */
#include "attempt_log.h"

#include <algorithm>

#include "answer_check.h"

namespace crossword {

AttemptLog::AttemptLog(ResultRecord identity, const Puzzle& puzzle) : record_(std::move(identity)) {
    record_.Rows.clear();
    int last = 0;
    for (int r = 1; r <= RowCount; ++r)
        if (puzzle.used(r)) last = r;
    // Unused rows before the last used one are kept as entries, so row r stays at index r - 1.
    for (int r = 1; r <= last; ++r) record_.Rows.push_back(RowResult{-1, false, puzzle.used(r)});
    record_.Ending = AttemptEnding::Playing;
    record_.EndedAt = 0;
    record_.Seconds = 0;
}

void AttemptLog::Played(int seconds) {
    // The time never runs backwards: 35 after 40 leaves 40.
    if (record_.Ending == AttemptEnding::Playing) record_.Seconds = std::max(record_.Seconds, seconds);
}

bool AttemptLog::Checked(const PlayState& state, int seconds, std::int64_t now) {
    if (record_.Ending != AttemptEnding::Playing) return false;
    Played(seconds);
    bool changed = false, solved = true;
    for (std::size_t i = 0; i < record_.Rows.size(); ++i) {
        RowResult& row = record_.Rows[i];
        if (!row.Used) continue;
        const bool shown = state.picture(static_cast<int>(i) + 1).Visible;
        if (shown && row.SolvedAfterSeconds < 0) {
            // Uses the clamped time, not the argument. A row solved once keeps its first time even
            // if its picture disappears later, but the ending needs all used rows showing in the
            // same check.
            row.SolvedAfterSeconds = record_.Seconds;
            changed = true;
        }
        solved = solved && shown;
    }
    if (solved) {
        record_.Ending = AttemptEnding::Solved;
        record_.EndedAt = now;
        changed = true;
    }
    return changed;
}

bool AttemptLog::HintShown(const PlayState& state, const BoardLayout& layout, int seconds) {
    if (record_.Ending != AttemptEnding::Playing) return false;
    Played(seconds);
    const int r = HintedRow(state, layout);
    if (r < 1 || r > static_cast<int>(record_.Rows.size())) return false;
    RowResult& row = record_.Rows[static_cast<std::size_t>(r - 1)];
    if (!row.Used || row.HintShown) return false;
    row.HintShown = true;
    return true;
}

bool AttemptLog::End(int seconds, std::int64_t now) {
    if (record_.Ending != AttemptEnding::Playing) return false;
    Played(seconds);
    record_.Ending = AttemptEnding::EndedBefore;
    record_.EndedAt = now;
    return true;
}

}  // namespace crossword
