#include "single_instance.h"

#include "unix_socket.h"
#include "window_system.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

namespace crossword {
namespace {

// How long a second start waits for the first to take its call: the first
// may still be starting.
constexpr int kHandOverMs = 5000;

// The display this process runs on, as a file-name part: ":0" and ":0.0"
// are the same display.
QString DisplayKey() {
    QString display = DisplayName();
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = display.lastIndexOf(QLatin1Char('.'));
    if (colon >= 0 && dot > colon) display.truncate(dot);
    QString key = QGuiApplication::platformName() + QLatin1Char('-');
    for (QChar c : display) key += c.isLetterOrNumber() ? c : QLatin1Char('_');
    return key;
}

// The lock's and the socket's path without their suffix: in the user's own
// runtime folder (mode 0700; Qt makes one when the session has none), so no
// other user can take or block the name.
QString BasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/crossword-zelmarit-") + DisplayKey();
}

// A call to the crossword listening there is the request to come forward.
bool CallTheOther(const QString& path) { return SomeoneListensAt(QFile::encodeName(path)); }

}  // namespace

SingleInstance::SingleInstance() : SingleInstance(BasePath()) {}

SingleInstance::SingleInstance(const QString& base)
    : lock_(base + QStringLiteral(".lock")), socketPath_(base + QStringLiteral(".socket")) {
    // A lock is stale only when the process that took it has gone.
    lock_.setStaleLockTime(0);
    const QDeadlineTimer deadline(kHandOverMs);
    while (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) return;  // no runtime folder: play alone
        if (CallTheOther(socketPath_) || deadline.hasExpired()) {
            anotherRuns_ = true;
            return;
        }
        QThread::msleep(50);
    }
    Listen();
}

SingleInstance::~SingleInstance() {
    if (listening_ < 0) return;
    calls_.reset();
    close(listening_);
    QFile::remove(socketPath_);
}

void SingleInstance::Listen() {
    const auto address = UnixAddress(QFile::encodeName(socketPath_));
    if (!address) return;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    // Left behind by a crossword that was killed: the lock says it has gone.
    unlink(address->sun_path);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return;
    }
    listening_ = fd;
    calls_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(calls_.get(), &QSocketNotifier::activated, this, &SingleInstance::Answer);
}

void SingleInstance::Answer() {
    bool called = false;
    for (int caller; (caller = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        close(caller);
        called = true;
    }
    if (called) emit activationRequested();
}

}  // namespace crossword
