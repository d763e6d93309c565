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

#include "atomic_file.h"
#include "bounded_file.h"
#include "lab_config.h"
#include "program_info.h"
#include "qt_text.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

void Say(const std::string& line) { std::fprintf(stderr, "crossword: %s\n", line.c_str()); }

std::string LoginName() {
    if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_name && *user->pw_name)
        return user->pw_name;
    return std::to_string(::geteuid());
}

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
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
    if (!command.Results.empty())
        return Encoded(QDir::current().absoluteFilePath(QFile::decodeName(command.Results.c_str())));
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
        if (config.ResultsFolder->empty()) return std::nullopt;
        return config.ResultsFolder;
    }
    return std::nullopt;
}

QString LabResults::KeptFolder() {
    QString state = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    // XDG says: a relative XDG_STATE_HOME is to be ignored.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(QDir(state).filePath(QLatin1StringView(ApplicationId))).filePath(QStringLiteral("results"));
}

LabResults::LabResults(std::string folder, const Puzzle& puzzle, std::string crosswordSha256)
    : folder_(std::move(folder)), puzzle_(puzzle), sha256_(std::move(crosswordSha256)) {}

void LabResults::MoveKeptRecords() {
    const QDir kept(KeptFolder());
    for (const QString& name : kept.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const std::string file = Encoded(name);
        if (!IsRecordFileName(file)) continue;
        const std::string path = Encoded(kept.filePath(name));
        std::string why;
        const auto bytes = ReadBoundedFile(path, MaxResultRecordBytes, "это не запись результата", why);
        if (!bytes) continue;
        if (WriteFileAtomically(InFolder(folder_, file), *bytes)) return;  // the folder takes nothing yet
        ::unlink(path.c_str());
    }
}

int LabResults::Seconds() const {
    return clock_.isValid() ? static_cast<int>(std::min<qint64>(clock_.elapsed() / 1000, INT32_MAX)) : 0;
}

void LabResults::Start(const QString& pupil, const QString& className) {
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

void LabResults::End() {
    if (log_ && log_->End(Seconds(), QDateTime::currentSecsSinceEpoch())) Write();
}

void LabResults::Write() {
    const std::string text = RecordText(log_->Record());
    const QString keptFolder = KeptFolder();
    const std::string keptPath = Encoded(QDir(keptFolder).filePath(QFile::decodeName(fileName_.c_str())));
    const auto failure = WriteFileAtomically(InFolder(folder_, fileName_), text);
    if (!failure) {
        if (kept_) ::unlink(keptPath.c_str());
        kept_ = false;
        return;
    }
    std::optional<std::string> keptFailure;
    if (!QDir().mkpath(keptFolder))
        keptFailure = "не удалось создать папку";
    else
        keptFailure = WriteFileAtomically(keptPath, text);
    kept_ = kept_ || !keptFailure;
    if (said_) return;
    said_ = true;
    Say("результат не записан в " + VisibleName(folder_) + ": " + *failure +
        (keptFailure ? "; не записан и в " + VisibleName(Encoded(keptFolder)) + ": " + *keptFailure
                     : "; он сохранён в " + VisibleName(Encoded(keptFolder)) +
                           " и будет перенесён при следующем запуске"));
}

}  // namespace crossword
