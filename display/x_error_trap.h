// Keeps X protocol errors from reaching Xlib's default handler, which prints
// and exits: while a trap lives, errors are only remembered.
#pragma once

#include <X11/Xlib.h>

namespace crossword {

class XErrorTrap {
public:
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Whether any request sent so far while trapping has failed; waits for
    // the server's answers first.
    bool Caught();

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
};

}  // namespace crossword
