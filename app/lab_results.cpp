/*
 * Finds the folder for a pupil's results and keeps the attempt's record there up to date. Start
 * builds the identity, opens the log, starts the clock and fixes the file name; until then the log
 * is empty and the other events post no record. Later events go to the log first, and the whole
 * record is posted again under the same name only when the log reports a change.
 */
#include "lab_results.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cstdio>
#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

#include "bounded_file.h"
#include "lab_config.h"
#include "qt_text.h"
#include "state_folder.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

void Say(const std::string& line) { std::fprintf(stderr, "crossword: %s\n", line.c_str()); }

// The effective user's login; without a usable passwd entry, the user number as text, such as
// "1000".
std::string LoginName() {
    if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_name && *user->pw_name)
        return user->pw_name;
    return std::to_string(::geteuid());
}

std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::optional<std::string> LabResults::Folder(const CommandLine& command) {
    if (command.NoResults) return std::nullopt;
    // A relative folder is resolved against the current directory here, once.
    if (!command.Results.empty())
        return Encoded(QDir::current().absoluteFilePath(QFile::decodeName(command.Results.c_str())));
    // The first file that sets a results folder decides. One that is absent is passed over
    // silently, one that cannot be read is reported and passed over.
    for (const auto& path : LabConfigPaths(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"),
                                           std::getenv("XDG_CONFIG_DIRS"))) {
        std::string why;
        if (::access(path.c_str(), F_OK) != 0) continue;
        const auto text =
            ReadBoundedFile(path, MaxLabConfigBytes, "это не настройки компьютерного класса", why);
        if (!text) {
            Say(VisibleName(path) + ": " + why);
            continue;
        }
        const LabConfig config = ParseLabConfig(*text);
        for (const auto& problem : config.Problems) Say(VisibleName(path) + ": " + problem);
        if (!config.ResultsFolder) continue;  // the next file decides
        // A folder set to nothing turns results off and ends the search, so later files cannot
        // turn them on again.
        if (config.ResultsFolder->empty()) return std::nullopt;
        return config.ResultsFolder;
    }
    return std::nullopt;
}

QString LabResults::KeptFolder() { return QDir(ProgramStateFolder()).filePath(QStringLiteral("results")); }

LabResults::LabResults(std::string folder, const Puzzle& puzzle, std::string crosswordSha256)
    : puzzle_(puzzle),
      sha256_(std::move(crosswordSha256)),
      writer_(std::move(folder), Encoded(KeptFolder())) {}

// Whole seconds since Start, rounded down: 1999 ms gives 1. It is 0 before Start and stops at
// INT32_MAX.
int LabResults::Seconds() const {
    return clock_.isValid() ? static_cast<int>(std::min<qint64>(clock_.elapsed() / 1000, INT32_MAX)) : 0;
}

void LabResults::Start(const QString& pupil, const QString& className) {
    // A second call changes nothing: the first name, start time and file stay.
    if (log_) return;
    ResultRecord identity;
    identity.Pupil = pupil.toStdString();
    identity.Class = className.toStdString();
    identity.Computer = QSysInfo::machineHostName().toStdString();
    identity.Login = LoginName();
    identity.CrosswordTitle = EncodeUtf8(puzzle_.Title);
    identity.CrosswordSha256 = sha256_;
    identity.StartedAt = QDateTime::currentSecsSinceEpoch();
    log_.emplace(std::move(identity), puzzle_);
    clock_.start();
    // The identity has been moved into the log, so it is read back from there. The 64 random bits
    // distinguish attempts that share computer, login and second.
    fileName_ = RecordFileName(log_->Record().Computer, log_->Record().Login, log_->Record().StartedAt,
                               QString::number(QRandomGenerator::system()->generate64(), 16).toStdString());
    Write();
}

void LabResults::Checked(const PlayState& state) {
    if (log_ && log_->Checked(state, Seconds(), QDateTime::currentSecsSinceEpoch())) Write();
}

void LabResults::HintAsked(const PlayState& state, const BoardLayout& layout) {
    if (log_ && log_->HintShown(state, layout, Seconds())) Write();
}

void LabResults::End(std::chrono::milliseconds most) {
    if (log_ && log_->End(Seconds(), QDateTime::currentSecsSinceEpoch())) Write();
    // Called even when no attempt started, as the writer may still be moving records kept earlier.
    writer_.Finish(most);
}

void LabResults::Write() { writer_.Post(fileName_, RecordText(log_->Record())); }

}  // namespace crossword
