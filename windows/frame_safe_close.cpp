#include "frame_safe_close.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace crossword {
namespace {

// A compositor keeps the frames of a window it does not show (minimised,
// covered): its close waits no longer than this.
constexpr int kFrameWaitMs = 1000;

bool Shown(const QWidget& window) { return window.isVisible() && window.windowHandle(); }

// A dialog of that window, shown: one the window system keeps above it.
bool IsShownDialogOf(const QWidget& other, const QWidget& window) {
    return &other != &window && Shown(other) &&
           other.windowHandle()->transientParent() == window.windowHandle();
}

bool HasShownDialog(const QWidget& window) {
    const auto widgets = QApplication::topLevelWidgets();
    return std::any_of(widgets.begin(), widgets.end(),
                       [&window](const QWidget* other) { return IsShownDialogOf(*other, window); });
}

}  // namespace

bool QtNeedsFrameSafeClose(const QVersionNumber& runtime) { return runtime < QVersionNumber(6, 5); }

FrameSafeClose::FrameSafeClose(Platforms platforms) {
    if (platforms == Platforms::Wayland &&
        (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
         !QtNeedsFrameSafeClose(QVersionNumber::fromString(QLatin1StringView(qVersion())))))
        return;
    waitLimit_.setSingleShot(true);
    waitLimit_.setInterval(kFrameWaitMs);
    connect(&waitLimit_, &QTimer::timeout, this, [this] {
        for (Closing& closing : closing_) closing.quiet = true;
        CloseQuietWindows();
    });
    qApp->installEventFilter(this);
}

bool FrameSafeClose::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || window == passing_ || !Shown(*window)) return false;
        event->ignore();  // for now: it closes once quiet
        Hold(*window);
        return true;
    }
    // The platform's update request, to the window's QWindow (Qt's widgets
    // post theirs, which tell nothing of frames, to the widget itself): Qt
    // has taken the window's frame callback, and delivers no other update
    // request before the next, while the window draws nothing more.
    if (event->type() == QEvent::UpdateRequest && watched->isWindowType()) {
        if (Closing* closing = Find(watched)) {
            closing->quiet = true;
            CloseQuietWindows();
        }
    }
    return false;
}

void FrameSafeClose::Hold(QWidget& window) {
    if (!Find(&window)) {
        closing_.push_back({&window});
        window.setUpdatesEnabled(false);
        window.windowHandle()->requestUpdate();
    }
    // Its dialogs go first, the same way: the main window's close ends the
    // program, which would destroy a dialog still shown.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (IsShownDialogOf(*other, window) && !Find(other)) other->close();
    }
    waitLimit_.start();
}

void FrameSafeClose::CloseQuietWindows() {
    for (;;) {
        std::erase_if(closing_, [](const Closing& closing) { return !closing.window; });
        const auto ready = std::find_if(closing_.begin(), closing_.end(), [](const Closing& closing) {
            return closing.quiet && !HasShownDialog(*closing.window);
        });
        if (ready == closing_.end()) break;
        const QPointer<QWidget> window = ready->window;
        closing_.erase(ready);
        // Qt's Wayland plugin takes the window's frame lock to note the
        // request; the thread that took the callback holds it until it has
        // done with the window: once that is over, the window is safe to
        // destroy as well.
        if (QWindow* handle = window->windowHandle()) handle->requestUpdate();
        passing_ = window;
        window->close();
        passing_ = nullptr;
        // Hidden now (or kept open by its own close handling): it draws again when shown.
        if (window) window->setUpdatesEnabled(true);
    }
    if (closing_.empty()) waitLimit_.stop();
}

FrameSafeClose::Closing* FrameSafeClose::Find(const QObject* windowOrHandle) {
    const auto found =
        std::find_if(closing_.begin(), closing_.end(), [windowOrHandle](const Closing& closing) {
            return closing.window &&
                   (closing.window == windowOrHandle || closing.window->windowHandle() == windowOrHandle);
        });
    return found == closing_.end() ? nullptr : &*found;
}

}  // namespace crossword
