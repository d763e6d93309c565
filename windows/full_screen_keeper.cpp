/*
 * Turns window events into requests to the window manager. Creation, activation and changes told
 * by WindowManagerEvents all end in Check, which reads a fresh view of the window and lets policy_
 * pick one request. What was already asked is remembered in policy_ alone.
 */
#include "full_screen_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "window_manager.h"
#include "window_manager_events.h"

namespace crossword {

FullScreenKeeper::FullScreenKeeper(QWidget& window) : QObject(&window), window_(window) {
    Check(Moment::Mapped);
    window.installEventFilter(this);
    // The QWindow is dereferenced here, so the widget must already have its native window.
    auto* events = new WindowManagerEvents(*window.windowHandle(), this);
    connect(events, &WindowManagerEvents::Changed, this, [this] { Check(Moment::Changed); });
}

bool FullScreenKeeper::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Check(Moment::Activated);
    return false;
}

void FullScreenKeeper::Check(Moment moment) {
    QWindow* window = window_.windowHandle();
    if (!window) return;
    if (!window->flags().testFlag(Qt::WindowStaysOnTopHint) || QApplication::activeModalWidget()) {
        policy_.MessageShown();
        return;
    }
    const auto view = ViewOf(*window);
    if (!view) return;
    const WindowManagerRequest request = moment == Moment::Mapped      ? policy_.Mapped(*view)
                                         : moment == Moment::Activated ? policy_.Activated(*view)
                                                                       : policy_.Changed(*view);
    if (request != WindowManagerRequest::AboveThenFullScreen) {
        Ask(*window, request);
        return;
    }
    // Both states go off first because Qt ignores setting a state that is already set. Then
    // "above" returns before full screen, the order this request stands for.
    window->setFlag(Qt::WindowStaysOnTopHint, false);
    window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    window->setFlag(Qt::WindowStaysOnTopHint, true);
    window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
}

}  // namespace crossword
