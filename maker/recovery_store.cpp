/*
 * Gives each document a randomly named slot in the state folder: a lock file held through an open
 * descriptor, and beside it the copy once one is written. The lock is taken before the copy exists
 * and kept until the slot is destroyed, so a free lock shows that nobody owns the copy. At a
 * start, Orphans takes over such copies together with their locks and clears away locks that have
 * no copy. Whether a copy was written decides what the destructor leaves on disk.
 */
#include "recovery_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "atomic_file.h"
#include "bounded_file.h"
#include "state_folder.h"
#include "system_error_text.h"

namespace crossword {

namespace {

const QString CopySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");

// «1f.recovery» gives «1f.lock», so a copy and its lock are matched by name alone. The cut goes by
// length, so the path must end in CopySuffix.
QString LockPathOf(const QString& copyPath) { return copyPath.chopped(CopySuffix.size()) + LockSuffix; }

// The lock's descriptor, held, or -1 when another process holds it (or it cannot be made).
int TakeLock(const QString& path) {
    // O_CLOEXEC keeps the descriptor out of programs the maker starts: flock belongs to the open
    // file, so a child that inherited it would keep the lock after the maker had gone.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Say(const QString& line) { std::fprintf(stderr, "crossword: %s\n", line.toUtf8().constData()); }

}  // namespace

QString RecoveryFolder() { return ProgramStateFolder(); }

QString WhenMade(const RecoveryCopy& copy) {
    return QLocale(QLocale::Russian)
        .toString(QDateTime::fromSecsSinceEpoch(copy.madeAt), QStringLiteral("d MMMM yyyy, H:mm"));
}

// Takes ownership of the held descriptor, which the destructor closes.
RecoverySlot::RecoverySlot(QString copyPath, int lock, bool written)
    : copyPath_(std::move(copyPath)), lock_(lock), written_(written) {}

RecoverySlot::~RecoverySlot() {
    // A slot with no copy leaves nothing behind.
    if (!written_) QFile::remove(LockPathOf(copyPath_));
    ::close(lock_);
}

std::unique_ptr<RecoverySlot> RecoverySlot::Take() {
    const QString folder = RecoveryFolder();
    if (!QDir().mkpath(folder)) {
        Say(QStringLiteral("%1: не удалось создать папку для копий несохранённой работы").arg(folder));
        return nullptr;
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString name = QString::number(QRandomGenerator::system()->generate64(), 16);
        const QString copyPath = QDir(folder).filePath(name + CopySuffix);
        // A name with either file present belongs to another slot, perhaps a copy still to be
        // offered, so another name is drawn.
        if (QFileInfo::exists(copyPath) || QFileInfo::exists(LockPathOf(copyPath))) continue;
        const int lock = TakeLock(LockPathOf(copyPath));
        if (lock >= 0) return std::unique_ptr<RecoverySlot>(new RecoverySlot(copyPath, lock, false));
    }
    Say(QStringLiteral("%1: не удалось занять место для копии несохранённой работы").arg(folder));
    return nullptr;
}

std::optional<std::string> RecoverySlot::Write(const RecoveryCopy& copy) {
    auto failure = WriteFileAtomically(QFile::encodeName(copyPath_).toStdString(), FormatRecoveryCopy(copy));
    // A failure leaves the flag as it was: a copy from an earlier successful write still counts.
    if (!failure) written_ = true;
    return failure;
}

void RecoverySlot::Remove() {
    if (!written_) return;
    QFile::remove(copyPath_);
    written_ = false;
}

std::vector<RecoverySlot::Orphan> RecoverySlot::Orphans() {
    std::vector<Orphan> orphans;
    const QDir folder(RecoveryFolder());
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*") + CopySuffix}, QDir::Files)) {
        const QString path = file.absoluteFilePath();
        // flock refuses a second descriptor opened in the same process too, so slots this maker
        // already holds are passed over like those of others.
        const int lock = TakeLock(LockPathOf(path));
        if (lock < 0) continue;  // its maker still runs
        std::string why;
        const auto text = ReadBoundedFile(QFile::encodeName(path).toStdString(), MaxRecoveryCopyBytes,
                                          "это не копия кроссворда", why);
        auto copy = text ? ParseRecoveryCopy(*text) : std::nullopt;
        // A file that cannot be read or parsed stays on disk; only its lock is released, so the
        // next start meets it again.
        if (!copy) {
            Say(QStringLiteral("%1: %2").arg(
                path, text ? QStringLiteral("это не копия кроссворда") : QString::fromStdString(why)));
            ::close(lock);
            continue;
        }
        orphans.push_back(
            {std::unique_ptr<RecoverySlot>(new RecoverySlot(path, lock, true)), std::move(*copy)});
    }
    // Locks whose copy was never written or has been removed, left by a maker that was killed.
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*") + LockSuffix}, QDir::Files)) {
        const QString copyPath = file.absoluteFilePath().chopped(LockSuffix.size()) + CopySuffix;
        if (QFileInfo::exists(copyPath)) continue;
        // A running maker that has written nothing yet also has a lock without a copy. Its lock
        // cannot be taken, so its file stays.
        if (const int lock = TakeLock(file.absoluteFilePath()); lock >= 0) {
            QFile::remove(file.absoluteFilePath());
            ::close(lock);
        }
    }
    std::sort(orphans.begin(), orphans.end(),
              [](const Orphan& a, const Orphan& b) { return a.copy.madeAt < b.copy.madeAt; });
    return orphans;
}

}  // namespace crossword
