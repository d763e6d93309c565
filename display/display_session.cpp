/*
 * Ties the switched display to an object's lifetime; the guardian is attached first because
 * SetScreenResolution may already change the display.
 */
#include "display_session.h"

namespace crossword {

DisplaySession::DisplaySession(DisplayMode& display, RestoreGuardian* guardian) : display_(display) {
    if (guardian) display_.GuardWith(*guardian);
    monitor_ = display_.SetScreenResolution(1024, 768);
}

DisplaySession::~DisplaySession() { display_.Restore(); }

}  // namespace crossword
