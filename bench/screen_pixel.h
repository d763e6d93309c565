// One pixel of an X screen as it is shown, read through the root window:
// with no compositor, that is what the framebuffer holds.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>

namespace crossword::bench {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

class ScreenPixel {
public:
    // The pixel at (x, y) of the default screen of an open display.
    ScreenPixel(Display* display, int x, int y);
    Rgb Read() const;
    // Paints the root window in this colour, so that no program's window
    // that is not there yet can be mistaken for one that is.
    void SetRootBackground(Rgb colour) const;

private:
    Display* display_;
    Window root_;
    int x_, y_;
    unsigned long redMask_, greenMask_, blueMask_;
};

}  // namespace crossword::bench
