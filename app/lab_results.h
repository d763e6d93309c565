// The pupil's result in the computer lab: the record of the attempt
// (crossword/result_record.h), written whole into the lab's folder at the
// start, after each row solved and each hint, and at the end. Where the
// folder cannot take it (gone, read-only, full), the pupil plays on: one
// line on stderr, and the record is kept in
// $XDG_STATE_HOME/crossword-zelmarit/results/ until a later start can move
// it to the folder. The writes are RecordWriter's, off the game's thread.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <optional>
#include <string>

#include "attempt_log.h"
#include "command_line.h"
#include "puzzle.h"
#include "record_writer.h"

namespace crossword {

class LabResults {
public:
    // The folder the command line names, or else lab.conf (see
    // lab_config.h); nothing when results are off. What is wrong with
    // lab.conf goes to stderr.
    static std::optional<std::string> Folder(const CommandLine& command);
    // Where records wait for the folder: $XDG_STATE_HOME/crossword-zelmarit/results.
    static QString KeptFolder();

    // The puzzle must outlive this; the hash is of the crossword's file, hex.
    // The records kept by earlier starts are moved to the folder at once,
    // on the writer's thread (RecordWriter).
    LabResults(std::string folder, const Puzzle& puzzle, std::string crosswordSha256);

    // The attempt starts, and its first record is written.
    void Start(const QString& pupil, const QString& className);
    // After the answer check, after a hint: written when changed.
    void Checked(const PlayState& state);
    void HintAsked(const PlayState& state, const BoardLayout& layout);
    // The program ends: the attempt's last record is written, waited for
    // at most `most`. Nothing is written after it.
    void End(std::chrono::milliseconds most = std::chrono::seconds(3));

    // The record's file name in the folder; empty before the start.
    const std::string& FileName() const { return fileName_; }

private:
    int Seconds() const;
    void Write();

    const Puzzle& puzzle_;
    std::string sha256_;
    RecordWriter writer_;
    std::optional<AttemptLog> log_;
    std::string fileName_;
    QElapsedTimer clock_;
};

// The SHA-256 of the bytes, in lowercase hex.
std::string Sha256Hex(std::string_view bytes);

}  // namespace crossword
