// Closes windows only between two frames under Qt's Wayland plugin, in the
// Qt versions that need it (QtNeedsFrameSafeClose). Qt 6.4 takes the compositor's "frame done" on a thread of
// its own and destroys the window's frame callback there without a lock, while hiding the window on this
// thread destroys the same callback: should "done" come in that moment, the callback is destroyed twice and
// libwayland aborts the program
// (`wl_proxy_unref: Assertion 'proxy->refcount > 0' failed`). So a window's
// close waits until Qt has taken the callback, which Qt tells by delivering
// the window's update request; the window draws nothing meanwhile, so that
// it asks for no new callback, and closes while that request is handled,
// once that thread has let go of the window (which may be destroyed soon
// after, when the program ends).
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVersionNumber>

#include <vector>

class QWidget;

namespace crossword {

// Whether the Qt the program runs on destroys a window's frame callback on
// two threads at once. Qt's Wayland plugin takes that callback under the
// window's lock from 6.5 on (qtwayland change 445585, November 2022); the
// versions before it need the close held back. It is Qt's plugin at run
// time that matters, not the headers the program was built with.
bool QtNeedsFrameSafeClose(const QVersionNumber& runtime);

class FrameSafeClose : public QObject {
    Q_OBJECT
public:
    enum class Platforms { Wayland, All };

    // Watches the close of every window from now on, under Qt's Wayland
    // plugin of a version that needs it only, or on every platform (for tests). Create it after the
    // QApplication, before the windows close.
    explicit FrameSafeClose(Platforms platforms = Platforms::Wayland);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Closing {
        QPointer<QWidget> window;
        bool quiet = false;  // Qt holds no frame callback for it, and it draws no more
    };

    void Hold(QWidget& window);
    void CloseQuietWindows();
    Closing* Find(const QObject* windowOrHandle);

    std::vector<Closing> closing_;
    QPointer<QWidget> passing_;  // the window whose close is let through now
    QTimer waitLimit_;
};

}  // namespace crossword
