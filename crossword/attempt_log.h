// The record of the attempt being played, kept up to date from the game:
// which rows the pupil has solved and when, which hints were shown, and how
// the attempt ended. Each call says whether the record changed, and so is
// to be written again.
#pragma once

#include <cstdint>

#include "game.h"
#include "result_record.h"

namespace crossword {

class AttemptLog {
public:
    // `identity` holds the pupil, the computer, the crossword and the start;
    // its rows are made here, one for each row of the board down to the
    // last used one.
    AttemptLog(ResultRecord identity, const Puzzle& puzzle);

    const ResultRecord& Record() const { return record_; }

    // After the answer check: a row whose thumbs-up shows for the first time
    // is solved at `seconds`; with every used row solved, the attempt ends,
    // solved, at `now`.
    bool Checked(const PlayState& state, int seconds, std::int64_t now);
    // The hint of HintedRow has been shown.
    bool HintShown(const PlayState& state, const BoardLayout& layout, int seconds);
    // The program ends: an attempt not solved by then ends before.
    bool End(int seconds, std::int64_t now);

private:
    void Played(int seconds);

    ResultRecord record_;
};

}  // namespace crossword
