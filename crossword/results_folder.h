// The results folder as the teacher's table reads it: every pupil can write
// there, so it is read as input from strangers. Only regular files are
// read, never through a symbolic link and never waited on, each no larger
// than a record can be; a folder of very many files is read only in part;
// a file is read again only once its stamp (inode, size, times) changes.
// The files are those named as records (IsRecordFileName): a record being
// written is a hidden file beside it, and other files are none of the table's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "class_table.h"
#include "file_stamp.h"

namespace crossword {

// The table lists at most this many files of a folder.
inline constexpr std::size_t MaxResultFiles = 20000;
// And it looks at no more than this many entries of the folder for each file
// it may list.
inline constexpr std::size_t FolderEntriesPerFile = 10;

struct FolderReading {
    bool Readable = false;    // listed to its end (or to the limit)
    std::string Problem;      // why the folder could not be read, in Russian
    bool Capped = false;      // more files (or entries) than the folder lists: the others are not listed
    std::size_t Changed = 0;  // lines put in, changed or removed by this reading
};

// What a reading found changed: the lines of new and changed files, and the
// files gone.
struct FolderChanges {
    std::vector<ClassLine> Lines;
    std::vector<std::string> Gone;
    bool Empty() const { return Lines.empty() && Gone.empty(); }
};

class ResultsFolder {
public:
    explicit ResultsFolder(std::string path, std::size_t maxFiles = MaxResultFiles)
        : path_(std::move(path)), maxFiles_(maxFiles) {}
    const std::string& Path() const { return path_; }

    // Reads the folder again into the table, which holds its lines only:
    // new and changed files' lines are put in, those of files gone removed.
    // A folder that cannot be opened leaves the table as it was; one whose
    // listing breaks off gets the lines read so far, and loses none.
    FolderReading Read(ClassTable& table);
    // The same in two steps, for a view that must be told before the table
    // changes: what changed, then the table changed so. Each Look is
    // followed by its Apply.
    FolderReading Look(FolderChanges& changes);
    static void Apply(FolderChanges changes, ClassTable& table);

private:
    std::string path_;
    std::size_t maxFiles_;
    struct Known {
        FileStamp stamp;
        bool retry = false;   // not read, for a reason of the moment
        std::string problem;  // that reason
    };
    std::unordered_map<std::string, Known> stamps_;  // of the files the table holds
};

// Why a folder could not be opened, for errno `error`: «нет такой папки».
std::string FolderOpenFailureText(int error);

}  // namespace crossword
