/*
 * Feeds a policy with the state of a window and carries out the request it returns. Construction,
 * window manager events and activation changes all lead to one check. That check adds the
 * program's own facts to the view before the policy decides.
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
    // Runs before the filter and the connection are in place, so that the policy sets up its state
    // for Mapped before it sees any other moment.
    Check(WindowMoment::Mapped);
    window.installEventFilter(this);
    auto* events = new WindowManagerEvents(*window.windowHandle(), this);
    connect(events, &WindowManagerEvents::Changed, this, [this] { Check(WindowMoment::Changed); });
}

bool FullScreenKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::ActivationChange)
        Check(WindowMoment::ActivationChanged);
    return false;
}

void FullScreenKeeper::Check(WindowMoment moment) {
    QWindow* window = window_.windowHandle();
    if (!window) return;
    auto view = ViewOf(*window);
    if (!view) return;
    view->HasKeyboard = window_.isActiveWindow();
    view->OnTopDropped = !window->flags().testFlag(Qt::WindowStaysOnTopHint);
    view->ModalMessageOpen = QApplication::activeModalWidget() != nullptr;
    const WindowManagerRequest request = policy_.At(moment, *view);
    if (request != WindowManagerRequest::AboveThenFullScreen) {
        Ask(*window, request);
        return;
    }
    // The flag is changed on the QWindow, because QWidget::setWindowFlag would hide the window.
    // Both states are cleared first, then set with "above" ahead of full screen.
    window->setFlag(Qt::WindowStaysOnTopHint, false);
    window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    window->setFlag(Qt::WindowStaysOnTopHint, true);
    window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
}

}  // namespace crossword
