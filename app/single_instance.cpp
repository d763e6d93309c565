#include "single_instance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>

namespace crossword {
namespace {

// How long a second start waits for the first to take its call: the first
// may still be starting.
constexpr int kHandOverMs = 5000;

// The display this process runs on, as a file-name part: ":0" and ":0.0"
// are the same display.
QString DisplayKey() {
    QString display = QGuiApplication::platformName() == QLatin1String("wayland")
                          ? qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"))
                          : qEnvironmentVariable("DISPLAY");
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = display.lastIndexOf(QLatin1Char('.'));
    if (colon >= 0 && dot > colon) display.truncate(dot);
    QString key = QGuiApplication::platformName() + QLatin1Char('-');
    for (QChar c : display) key += c.isLetterOrNumber() ? c : QLatin1Char('_');
    return key;
}

// In the user's own runtime folder (mode 0700; Qt makes one when the
// session has none), so no other user can take or block the name.
QString PathFor(const QString& suffix) {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/crossword-zelmarit-") + DisplayKey() + suffix;
}

std::optional<sockaddr_un> Address(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return address;
}

// A call to the crossword listening there is the request to come forward.
bool CallTheOther(const QString& path) {
    const auto address = Address(path);
    if (!address) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answered = connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    close(fd);
    return answered;
}

}  // namespace

SingleInstance::SingleInstance()
    : lock_(PathFor(QStringLiteral(".lock"))), socketPath_(PathFor(QStringLiteral(".socket"))) {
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
    const auto address = Address(socketPath_);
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
