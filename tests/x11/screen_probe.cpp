// What the screen shows, read from outside the program:
//   screen_probe [X,Y,W,H]...         a digest of the whole root window's
//                                      pixels, each rectangle given left out
//   screen_probe --pixel X Y          the pixel there, as "R G B"
//   screen_probe --top-level-at X Y   the top-level window the pupil sees there,
//                                      without moving the pointer (xdotool cannot
//                                      tell it without a window manager, and a
//                                      pointer on an edge can show a panel)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

struct Rect {
    int x, y, w, h;
    bool Holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

int Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return static_cast<int>(((pixel >> shift) & mask) * 255 / mask);
}

// A rectangle of the root window's pixels, freed with the image
// (XDestroyImage is a macro).
struct DestroyImage {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, DestroyImage>;
Image Grab(Display* display, Window root, int x, int y, int width, int height) {
    return Image(XGetImage(display, root, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                           AllPlanes, ZPixmap));
}

// The topmost child of the root at a point that shows anything: a window
// manager's input-only windows (edge triggers) are seen through.
Window TopLevelAt(Display* display, Window root, int x, int y) {
    int dx = 0, dy = 0;
    Window top = 0;
    XTranslateCoordinates(display, root, root, x, y, &dx, &dy, &top);
    XWindowAttributes attributes;
    if (!top || !XGetWindowAttributes(display, top, &attributes) || attributes.c_class == InputOutput)
        return top;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return top;
    const std::unique_ptr<Window, int (*)(void*)> freed(children, XFree);
    bool below = false;
    for (unsigned i = count; i-- > 0;) {
        if (children[i] == top) {
            below = true;
            continue;
        }
        if (!below || !XGetWindowAttributes(display, children[i], &attributes)) continue;
        const int border = 2 * attributes.border_width;
        const Rect r{attributes.x, attributes.y, attributes.width + border, attributes.height + border};
        if (attributes.map_state == IsViewable && attributes.c_class == InputOutput && r.Holds(x, y))
            return children[i];
    }
    return 0;
}

int Run(Display* display, int argc, char* argv[]) {
    const Window root = DefaultRootWindow(display);
    if (argc == 4 && std::string_view(argv[1]) == "--top-level-at") {
        std::printf("%lu\n", TopLevelAt(display, root, std::atoi(argv[2]), std::atoi(argv[3])));
        return 0;
    }
    if (argc == 4 && std::string_view(argv[1]) == "--pixel") {
        const Image pixel = Grab(display, root, std::atoi(argv[2]), std::atoi(argv[3]), 1, 1);
        if (!pixel) return 1;
        const unsigned long p = XGetPixel(pixel.get(), 0, 0);
        std::printf("%d %d %d\n", Channel(p, pixel->red_mask), Channel(p, pixel->green_mask),
                    Channel(p, pixel->blue_mask));
        return 0;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    const Image image = Grab(display, root, 0, 0, attributes.width, attributes.height);
    if (!image) return 1;
    std::vector<Rect> masks;
    for (int i = 1; i < argc; ++i) {
        Rect r{};
        if (std::sscanf(argv[i], "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) != 4) return 2;
        masks.push_back(r);
    }
    // FNV-1a over every pixel outside the masks.
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            bool masked = false;
            for (const Rect& r : masks) masked = masked || r.Holds(x, y);
            const unsigned long p = masked ? 0 : XGetPixel(image.get(), x, y) & 0xFFFFFF;
            for (int b = 0; b < 3; ++b) hash = (hash ^ ((p >> (8 * b)) & 0xFF)) * 1099511628211ull;
        }
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "screen_probe: cannot open the display\n");
        return 1;
    }
    // A window that goes away while it is looked at is no fault of the probe's.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const int status = Run(display, argc, argv);
    XCloseDisplay(display);
    return status;
}
