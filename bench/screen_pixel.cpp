/*
 * Converts between 8-bit colours and the server's pixel values with the default visual's channel
 * masks, taken once in the constructor; reading and painting both go through the root window.
 */
#include "screen_pixel.h"

#include <X11/Xutil.h>

#include <bit>

namespace crossword::bench {
namespace {

std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    // Shifts the channel down to bit 0 and scales it to 0-255: under mask 0xF800, a value of 16
    // out of 31 gives 16 * 255 / 31 = 131.
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long max = mask >> std::countr_zero(mask);
    return static_cast<std::uint8_t>(value * 255 / max);
}

unsigned long Compose(std::uint8_t channel, unsigned long mask) {
    const unsigned long max = mask >> std::countr_zero(mask);
    return ((channel * max / 255) << std::countr_zero(mask)) & mask;
}

}  // namespace

ScreenPixel::ScreenPixel(Display* display, int x, int y)
    : display_(display), root_(DefaultRootWindow(display)), x_(x), y_(y) {
    const Visual* visual = DefaultVisual(display, DefaultScreen(display));
    redMask_ = visual->red_mask;
    greenMask_ = visual->green_mask;
    blueMask_ = visual->blue_mask;
}

Rgb ScreenPixel::Read() const {
    XImage* image = XGetImage(display_, root_, x_, y_, 1, 1, AllPlanes, ZPixmap);
    if (!image) return {};
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {Channel(pixel, redMask_), Channel(pixel, greenMask_), Channel(pixel, blueMask_)};
}

void ScreenPixel::SetRootBackground(Rgb colour) const {
    XSetWindowBackground(
        display_, root_,
        Compose(colour.r, redMask_) | Compose(colour.g, greenMask_) | Compose(colour.b, blueMask_));
    // A new background shows only once the window is cleared; XSync then waits until the server
    // has handled both requests.
    XClearWindow(display_, root_);
    XSync(display_, False);
}

}  // namespace crossword::bench
