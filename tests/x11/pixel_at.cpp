// Prints "R G B", the colour shown at screen position (X, Y) of $DISPLAY:
//   pixel_at X Y
#include "screen_pixel.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pixel_at X Y\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const auto rgb = crossword::bench::ScreenPixel(display, std::atoi(argv[1]), std::atoi(argv[2])).Read();
    std::printf("%d %d %d\n", rgb.r, rgb.g, rgb.b);
    XCloseDisplay(display);
    return 0;
}
