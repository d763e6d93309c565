#include "x_error_trap.h"

namespace crossword {
namespace {

// Xlib's handler is one per process, so the count is too.
int caughtErrors = 0;

int RememberError(Display*, XErrorEvent*) {
    ++caughtErrors;
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);  // earlier errors belong to whoever made them
    caughtErrors = 0;
    previous_ = XSetErrorHandler(RememberError);
}

XErrorTrap::~XErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

bool XErrorTrap::Caught() {
    XSync(display_, False);
    return caughtErrors != 0;
}

}  // namespace crossword
