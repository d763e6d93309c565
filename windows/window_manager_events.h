// Tells when the window manager changes what it shows of the window: its
// states, the active window, the stacking order or where a window stands.
#pragma once

#include <QObject>

#include <cstdint>

class QSocketNotifier;
class QWindow;
struct xcb_connection_t;

namespace crossword {

class WindowManagerEvents : public QObject {
    Q_OBJECT
public:
    // Watches the mapped window and the root window over an X connection of
    // its own, so Qt's handling of its events stays as it is. Watches
    // nothing where X is not the platform.
    WindowManagerEvents(const QWindow& window, QObject* parent);
    ~WindowManagerEvents() override;

signals:
    // Once for every batch of changes read together.
    void Changed();

private:
    void Read();

    xcb_connection_t* connection_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    std::uint32_t window_ = 0;
    std::uint32_t state_ = 0;
    std::uint32_t activeWindow_ = 0;
    std::uint32_t stacking_ = 0;
};

}  // namespace crossword
