// Writes the pupil's record on a thread of its own, so that a shared folder
// that hangs (the server asleep, the network gone) never holds up the game:
// each new text replaces one not yet written, the newest is written whole
// into the folder, or kept in the pupil's state folder when the folder
// fails. Before any record it moves there the records earlier starts kept.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace crossword {

class RecordWriter {
public:
    // `keptFolder` is made when a record is first kept there.
    RecordWriter(std::string folder, std::string keptFolder);
    // Finish with a short wait; a write still stuck then is left to end by itself.
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // The record `fileName` now reads `text`.
    void Post(std::string fileName, std::string text);

    // Waits, at most `most`, until every record posted is written or kept,
    // and ends the thread; false, said in one line on stderr, when a write
    // did not end in time. Nothing is posted after it.
    bool Finish(std::chrono::milliseconds most);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::thread thread_;  // joined once done, else left to end by itself
};

// Moves each record file in `keptFolder` to `folder`, written whole there
// before it is removed; stops at the first the folder does not take. Other
// files, and records over MaxResultRecordBytes, stay.
void MoveKeptRecords(const std::string& folder, const std::string& keptFolder);

}  // namespace crossword
