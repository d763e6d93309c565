// Keeps the main window full screen on its monitor and above other windows
// and the panels as far as its window manager lets it: once the window is
// mapped, and after every change the window manager makes, the window asks
// again what FullScreenPolicy decides. Without a window manager it raises
// itself over the windows mapped after it.
#pragma once

#include <QObject>

#include "full_screen_policy.h"

class QWidget;

namespace crossword {

class FullScreenKeeper : public QObject {
public:
    // Made once the window is exposed, that is mapped: the window manager
    // has applied the states it was mapped with. A child of the window.
    explicit FullScreenKeeper(QWidget& window);

protected:
    // The window's activation changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Check(WindowMoment moment);

    QWidget& window_;
    FullScreenPolicy policy_;
};

}  // namespace crossword
