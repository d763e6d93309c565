// An X window's own pixels as a PNG, where the root window shows none (the
// rootless Xwayland of a Wayland compositor):   window_shot WINDOW FILE
#include <QImage>

#include <X11/Xlib.h>  // after Qt: its macros break Qt's headers
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

int Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return static_cast<int>(((pixel >> shift) & mask) * 255 / mask);
}

int Shoot(Display* display, Window window, const char* file) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 1;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return 1;
    QImage shot(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            shot.setPixel(x, y,
                          qRgb(Channel(p, image->red_mask), Channel(p, image->green_mask),
                               Channel(p, image->blue_mask)));
        }
    XDestroyImage(image);
    return shot.save(QString::fromLocal8Bit(file), "PNG") ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_shot WINDOW FILE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_shot: cannot open the display\n");
        return 1;
    }
    // A window that goes away while it is taken is a failed shot, not an abort.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const int status = Shoot(display, static_cast<Window>(std::strtoul(argv[1], nullptr, 0)), argv[2]);
    XCloseDisplay(display);
    return status;
}
