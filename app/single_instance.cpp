#include "single_instance.h"

#include "display_key.h"
#include "program_info.h"
#include "unix_socket.h"
#include "window_system.h"

#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace crossword {
namespace {

// How long a second start waits in all for the first to take its call and
// answer: the first may still be starting. Past it, it gives up.
constexpr int kHandOverMs = 3000;

// The display this process runs on, as a file-name part: the spellings of
// one X display give one name.
QString DisplayKey() {
    const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    const QString display =
        wayland ? DisplayName() : QString::fromStdString(CanonicalXDisplay(DisplayName().toStdString()));
    QString key = QGuiApplication::platformName() + QLatin1Char('-');
    for (QChar c : display) key += c.isLetterOrNumber() ? c : QLatin1Char('_');
    return key;
}

// The lock's and the socket's path without their suffix: in the user's own
// runtime folder (mode 0700; Qt makes one when the session has none), so no
// other user can take or block the name.
QString BasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u'/' +
           QLatin1StringView(ApplicationId) + u'-' + DisplayKey();
}

// A second start's call, read as its request comes in, never waited for;
// acted upon and answered once the whole line is there. A caller that hangs
// up first has given up waiting, and one that says nothing is dropped.
class Call : public QObject {
public:
    Call(int fd, std::function<void(const HandOverRequest&)> act, QObject* parent)
        : QObject(parent), fd_(fd), act_(std::move(act)), readable_(fd, QSocketNotifier::Read) {
        connect(&readable_, &QSocketNotifier::activated, this, &Call::Read);
        QTimer::singleShot(kHandOverMs, this, &QObject::deleteLater);
    }
    ~Call() override { close(fd_); }

private:
    void Read() {
        char buffer[512];
        ssize_t n;
        while ((n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
            received_.append(buffer, static_cast<std::size_t>(n));
            if (received_.size() > MaxRequestBytes) return End();
        }
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return End();
        const std::size_t end = received_.find('\n');
        if (end == received_.npos) return;  // more to come
        if (const auto request = ParseRequest(std::string_view(received_).substr(0, end + 1))) {
            act_(*request);
            send(fd_, HandOverAnswer.data(), HandOverAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        End();
    }
    void End() {
        readable_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    std::function<void(const HandOverRequest&)> act_;
    QSocketNotifier readable_;
    std::string received_;
};

}  // namespace

SingleInstance::SingleInstance(const HandOverRequest& request) : SingleInstance(BasePath(), request) {}

SingleInstance::SingleInstance(const QString& base, const HandOverRequest& request)
    : lock_(base + QStringLiteral(".lock")), socketPath_(base + QStringLiteral(".socket")) {
    // A lock is stale only when the process that took it has gone.
    lock_.setStaleLockTime(0);
    if (!lock_.tryLock(0)) claim_ = HandOver(request);
    if (lock_.isLocked()) Listen();
}

// While another crossword holds the lock, calls it; when the lock comes
// free meanwhile (that crossword has ended), takes it.
SingleInstance::Claim SingleInstance::HandOver(const HandOverRequest& request) {
    const std::string line = RequestLine(request);
    const QDeadlineTimer deadline(kHandOverMs);
    do {
        // Without a runtime folder the crossword plays alone, unlocked.
        if (lock_.error() != QLockFile::LockFailedError) return Claim::Taken;
        // No connection while none listens (the holder is starting or ending)
        // or its queue is full: tried again.
        if (const int fd = ConnectWithoutWaiting(QFile::encodeName(socketPath_)); fd >= 0) {
            const auto answer = Converse(fd, line, deadline);
            close(fd);
            if (answer == HandOverAnswer) return Claim::HandedOver;
            // Hung up unanswered: it may be ending, which the lock will tell.
        }
        if (deadline.hasExpired()) return Claim::NoAnswer;
        QThread::msleep(50);
    } while (!lock_.tryLock(0));
    return Claim::Taken;
}

SingleInstance::~SingleInstance() { StopListening(); }

void SingleInstance::Release() {
    // The socket goes first: once the lock is free, the next start makes its own.
    StopListening();
    if (lock_.isLocked()) lock_.unlock();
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

void SingleInstance::StopListening() {
    if (listening_ < 0) return;
    calls_.reset();
    close(listening_);
    listening_ = -1;
    QFile::remove(socketPath_);
}

void SingleInstance::Answer() {
    const auto act = [this](const HandOverRequest& request) { Act(request); };
    for (int caller; (caller = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;)
        new Call(caller, act, this);
}

void SingleInstance::Act(const HandOverRequest& request) {
    if (request.Mistakes)
        emit fileMistakesRequested(QString::fromStdString(*request.Mistakes));
    else if (request.Title)
        emit otherCrosswordRequested(QString::fromStdString(*request.Title));
    else
        emit activationRequested();
}

}  // namespace crossword
