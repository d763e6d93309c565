/*
 * Ends the process early under Wayland, flushing stdio first because _exit would drop whatever is
 * still buffered.
 */
#include "end_before_qt_teardown.h"

#include <QGuiApplication>

#include <unistd.h>

#include <cstdio>

namespace crossword {

EndBeforeQtTeardown::~EndBeforeQtTeardown() {
    if (!status_ || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    std::fflush(nullptr);
    _exit(*status_);
}

}  // namespace crossword
