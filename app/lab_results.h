// The pupil's result in the computer lab: the record of the attempt
// (crossword/result_record.h), written whole into the lab's folder at the
// start, after each row solved and each hint, and at the end. Where the
// folder cannot take it (gone, read-only, full), the pupil plays on: one
// line on stderr, and the record is kept in
// $XDG_STATE_HOME/crossword-zelmarit/results/ until a later start can move
// it to the folder.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <optional>
#include <string>

#include "attempt_log.h"
#include "command_line.h"
#include "puzzle.h"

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
    LabResults(std::string folder, const Puzzle& puzzle, std::string crosswordSha256);

    // Moves the records kept by earlier starts to the folder, each written
    // there whole before it is removed here; stops at the first the folder
    // does not take.
    void MoveKeptRecords();

    // The attempt starts, and its first record is written.
    void Start(const QString& pupil, const QString& className);
    // After the answer check, after a hint, at the end: written when changed.
    void Checked(const PlayState& state);
    void HintAsked(const PlayState& state, const BoardLayout& layout);
    void End();

    // The record's file name in the folder; empty before the start.
    const std::string& FileName() const { return fileName_; }

private:
    int Seconds() const;
    void Write();

    std::string folder_;
    const Puzzle& puzzle_;
    std::string sha256_;
    std::optional<AttemptLog> log_;
    std::string fileName_;
    QElapsedTimer clock_;
    bool kept_ = false;  // the newest record is in KeptFolder, not in the folder
    bool said_ = false;  // the line on stderr, once
};

// The SHA-256 of the bytes, in lowercase hex.
std::string Sha256Hex(std::string_view bytes);

}  // namespace crossword
