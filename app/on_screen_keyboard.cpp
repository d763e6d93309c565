/*
 * Hides the on-screen keyboard through D-Bus calls and brings it back at the end. The constructor
 * asks whether it is visible and returns; the reply, handled later by the event loop, leads to
 * Hide, which sets the flag the destructor reads.
 */
#include "on_screen_keyboard.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace crossword {
namespace {

const QString kService = QStringLiteral("org.onboard.Onboard");
const QString kPath = QStringLiteral("/org/onboard/Onboard/Keyboard");
const QString kInterface = QStringLiteral("org.onboard.Onboard.Keyboard");
// At the end the program waits this long at most for onboard to take "show".
constexpr int kShowTimeoutMs = 500;

QDBusMessage KeyboardCall(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
}

}  // namespace

OnScreenKeyboardAway::OnScreenKeyboardAway() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Calling a name nobody owns could make the bus start the service, so the owner is checked
    // first.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kService)) return;
    // Asked without waiting: the window shows meanwhile.
    QDBusMessage visible = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    visible << kInterface << QStringLiteral("Visible");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(visible), this);
    // With `this` as the context, the reply is dropped if the object goes first.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        call->deleteLater();
        if (!reply.isError() && reply.value().variant().toBool()) Hide();
    });
}

void OnScreenKeyboardAway::Hide() {
    hidden_ = true;
    QDBusConnection::sessionBus().asyncCall(KeyboardCall(QStringLiteral("Hide")));
}

OnScreenKeyboardAway::~OnScreenKeyboardAway() {
    // Blocks because the program may end right after, before a queued message is sent.
    if (hidden_)
        QDBusConnection::sessionBus().call(KeyboardCall(QStringLiteral("Show")), QDBus::Block,
                                           kShowTimeoutMs);
}

}  // namespace crossword
