#include "record_writer.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <dirent.h>
#include <unistd.h>

#include "atomic_file.h"
#include "bounded_file.h"
#include "result_record.h"
#include "system_error_text.h"
#include "visible_text.h"

namespace crossword {

namespace {

// A record in the lab's folder is the teacher's to read, whatever the
// pupil's umask; the folder (1733) keeps pupils from listing each other's.
constexpr unsigned RecordMode = 0644;

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

void Say(const std::string& line) { std::fprintf(stderr, "crossword: %s\n", line.c_str()); }

std::vector<std::string> RecordFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir))
        if (IsRecordFileName(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

}  // namespace

struct RecordWriter::Shared {
    Shared(std::string folder, std::string keptFolder)
        : folder(std::move(folder)), keptFolder(std::move(keptFolder)) {}

    const std::string folder, keptFolder;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::pair<std::string, std::string>> pending;  // the file's name and its newest text
    bool busy = true;                                            // moving the kept records, or writing one
    bool finishing = false;
    bool kept = false;               // the newest record written is in keptFolder, not in the folder
    std::atomic<bool> said = false;  // the line on stderr, once

    void Run();
    void Write(const std::string& name, const std::string& text);
};

void RecordWriter::Shared::Run() {
    MoveKeptRecords(folder, keptFolder);
    std::unique_lock lock(mutex);
    while (true) {
        busy = false;
        changed.notify_all();
        changed.wait(lock, [this] { return pending || finishing; });
        if (!pending) return;
        const auto [name, text] = std::move(*pending);
        pending.reset();
        busy = true;
        lock.unlock();
        Write(name, text);
        lock.lock();
    }
}

// Only this thread writes records and reads `kept`.
void RecordWriter::Shared::Write(const std::string& name, const std::string& text) {
    const std::string keptPath = InFolder(keptFolder, name);
    const auto failure = WriteFileAtomically(InFolder(folder, name), text, RecordMode);
    if (!failure) {
        if (kept) ::unlink(keptPath.c_str());
        kept = false;
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(keptFolder, error);
    const auto keptFailure =
        error ? std::optional(SystemErrorText(error.value())) : WriteFileAtomically(keptPath, text);
    kept = kept || !keptFailure;
    if (said.exchange(true)) return;
    Say("результат не записан в " + VisibleName(folder) + ": " + *failure +
        (keptFailure
             ? "; не записан и в " + VisibleName(keptFolder) + ": " + *keptFailure
             : "; он сохранён в " + VisibleName(keptFolder) + " и будет перенесён при следующем запуске"));
}

RecordWriter::RecordWriter(std::string folder, std::string keptFolder)
    : shared_(std::make_shared<Shared>(std::move(folder), std::move(keptFolder))) {
    // The thread keeps what it works on alive, should it outlive this.
    thread_ = std::thread([shared = shared_] { shared->Run(); });
}

RecordWriter::~RecordWriter() { Finish(std::chrono::seconds(3)); }

void RecordWriter::Post(std::string fileName, std::string text) {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->finishing) return;
    shared_->pending.emplace(std::move(fileName), std::move(text));
    shared_->changed.notify_all();
}

bool RecordWriter::Finish(std::chrono::milliseconds most) {
    std::unique_lock lock(shared_->mutex);
    // Once is the wait: a second call only says whether the writes are done.
    const bool again = std::exchange(shared_->finishing, true);
    shared_->changed.notify_all();
    const bool done = shared_->changed.wait_for(lock, again ? std::chrono::milliseconds(0) : most,
                                                [this] { return !shared_->pending && !shared_->busy; });
    lock.unlock();
    if (thread_.joinable()) {
        if (done)
            thread_.join();  // it ends at once: nothing is left to write
        else
            thread_.detach();
    }
    if (!done && !again && !shared_->said.exchange(true))
        Say("результат не записан в " + VisibleName(shared_->folder) + ": папка не ответила вовремя");
    return done;
}

void MoveKeptRecords(const std::string& folder, const std::string& keptFolder) {
    for (const std::string& name : RecordFilesIn(keptFolder)) {
        const std::string path = InFolder(keptFolder, name);
        std::string why;
        const auto bytes = ReadBoundedFile(path, MaxResultRecordBytes, "это не запись результата", why);
        if (!bytes) continue;
        if (WriteFileAtomically(InFolder(folder, name), *bytes, RecordMode)) return;  // the folder takes nothing yet
        ::unlink(path.c_str());
    }
}

}  // namespace crossword
