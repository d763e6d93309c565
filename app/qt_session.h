// The program's Qt, set up one way for the game and the maker, in the order
// the game needs: the application; what ends the program before Qt tears
// down its connection (Wayland); the desktop entry's name (Wayland's app_id,
// X's desktop-file hint); windows that close only between two frames; Qt's
// own texts in Russian, before any of its dialogs. Create it once the
// window system is chosen; destroyed in the reverse order.
#pragma once

#include <QApplication>

#include <memory>

#include "end_before_qt_teardown.h"
#include "frame_safe_close.h"

class QTranslator;

namespace crossword {

class QtSession {
public:
    // The arguments are the program's own: Qt gets the program's name alone.
    explicit QtSession(char* argv[]);
    ~QtSession();
    QtSession(const QtSession&) = delete;
    QtSession& operator=(const QtSession&) = delete;

    // The status main returns, which the program ends with.
    int Status(int status) { return endBeforeQtTeardown_.Status(status); }

private:
    int argc_ = 1;
    QApplication application_;
    EndBeforeQtTeardown endBeforeQtTeardown_;
    bool named_;
    const FrameSafeClose frameSafeClose_;
    const std::unique_ptr<QTranslator> qtTranslation_;
};

}  // namespace crossword
