#include "single_instance.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace crossword {
namespace {

// How long a second start waits for the first to take its call: the first
// may still be starting.
constexpr int kHandOverMs = 5000;
constexpr char kComeForward[] = "come forward\n";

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

}  // namespace

SingleInstance::SingleInstance() : lock_(PathFor(QStringLiteral(".lock"))) {
    // A lock is stale only when the process that took it has gone.
    lock_.setStaleLockTime(0);
    const QString socketPath = PathFor(QStringLiteral(".socket"));
    const QDeadlineTimer deadline(kHandOverMs);
    while (!lock_.tryLock(0)) {
        if (lock_.error() != QLockFile::LockFailedError) return;  // no runtime folder: play alone
        if (AskTheOtherToComeForward(socketPath) || deadline.hasExpired()) {
            anotherRuns_ = true;
            return;
        }
        QThread::msleep(50);
    }
    Listen(socketPath);
}

bool SingleInstance::AskTheOtherToComeForward(const QString& socketPath) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(500)) return false;
    socket.write(kComeForward);
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::Listen(const QString& socketPath) {
    // Left behind by a crossword that was killed: the lock says it has gone.
    QLocalServer::removeServer(socketPath);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath)) return;
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = server_.nextPendingConnection()) {
            connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
                if (caller->readAll().contains('\n')) emit activationRequested();
            });
        }
    });
}

}  // namespace crossword
