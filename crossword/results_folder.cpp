#include "results_folder.h"

#include <cerrno>
#include <unordered_set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bounded_file.h"
#include "result_record.h"
#include "system_error_text.h"

namespace crossword {

namespace {

class Folder {
public:
    explicit Folder(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC)) {
        if (fd_ >= 0) {
            // The stream takes the descriptor; a second one stays for openat.
            const int listing = ::dup(fd_);
            if (listing >= 0) dir_ = ::fdopendir(listing);
            if (listing >= 0 && !dir_) ::close(listing);
        }
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        if (dir_) ::closedir(dir_);
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }
    DIR* dir() const { return dir_; }

private:
    int fd_;
    DIR* dir_ = nullptr;
};

}  // namespace

std::string FolderOpenFailureText(int error) {
    switch (error) {
        case ENOENT:
            return "нет такой папки";
        case ENOTDIR:
            return "это не папка";
        case EACCES:
        case EPERM:
            return "нет прав на чтение";
        default:
            return SystemErrorText(error);
    }
}

FolderReading ResultsFolder::Read(ClassTable& table) {
    FolderChanges changes;
    const FolderReading reading = Look(changes);
    Apply(std::move(changes), table);
    return reading;
}

void ResultsFolder::Apply(FolderChanges changes, ClassTable& table) {
    for (const std::string& name : changes.Gone) table.Remove(name);
    for (ClassLine& line : changes.Lines) table.Put(std::move(line));
}

FolderReading ResultsFolder::Look(FolderChanges& changes) {
    changes = {};
    FolderReading reading;
    const Folder folder(path_);
    if (folder.fd() < 0 || !folder.dir()) {
        reading.Problem = FolderOpenFailureText(errno);
        return reading;
    }
    reading.Readable = true;
    std::unordered_set<std::string> seen;
    // Other files are passed over unread, but not without end either.
    std::size_t entries = 0;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(folder.dir());
        if (!entry) {
            // The listing broke off (a share's error): the files not seen
            // yet keep their lines.
            if (errno != 0) {
                reading.Readable = false;
                reading.Problem = SystemErrorText(errno);
            }
            break;
        }
        if (++entries > FolderEntriesPerFile * maxFiles_) {
            reading.Capped = true;
            break;
        }
        const std::string name = entry->d_name;
        if (!IsRecordFileName(name)) continue;
        const auto known = stamps_.find(name);
        // What the name is now, not where a link leads: links and anything
        // but a regular file are no records.
        struct stat status {};
        if (::fstatat(folder.fd(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Gone meanwhile, or not to be looked at now: then it stays as it was.
            if (errno != ENOENT && known != stamps_.end()) seen.insert(name);
            continue;
        }
        if (!S_ISREG(status.st_mode)) continue;
        if (seen.size() == maxFiles_) {
            reading.Capped = true;
            break;
        }
        seen.insert(name);
        const FileStamp stamp = StampOf(status);
        // A file not read for a reason of the moment (no rights, an error of
        // the share) is tried again at each reading, and changes its line
        // only when the reason changes; one too large stays so until it changes.
        if (known != stamps_.end() && known->second.stamp == stamp && !known->second.retry) continue;
        std::string why;
        const auto bytes =
            ReadBoundedFileIn(folder.fd(), name, MaxResultRecordBytes, "это не запись результата", why);
        if (!bytes && known != stamps_.end() && known->second.retry && known->second.problem == why) continue;
        RecordReading record;
        if (bytes) record = ReadRecord(*bytes);
        changes.Lines.push_back(record.Record ? LineOfRecord(name, std::move(*record.Record))
                                              : LineOfUnreadFile(name, bytes ? record.Problem : why));
        const bool tooLarge = status.st_size > static_cast<off_t>(MaxResultRecordBytes);
        stamps_[name] = {stamp, !bytes && !tooLarge, bytes ? std::string() : why};
        ++reading.Changed;
    }
    // The lines of files gone; none when the listing broke off.
    if (!reading.Readable) return reading;
    for (auto it = stamps_.begin(); it != stamps_.end();) {
        if (seen.contains(it->first)) {
            ++it;
            continue;
        }
        changes.Gone.push_back(it->first);
        it = stamps_.erase(it);
        ++reading.Changed;
    }
    return reading;
}

}  // namespace crossword
