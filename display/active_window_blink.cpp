/*
 * Makes the window manager change the active window for a moment, by mapping a one-pixel window,
 * waiting until the root names it as active, holding it for 300 ms and destroying it. The wait is
 * driven by property events on the root but decided by reading the property again, so the events
 * themselves are thrown away. The deadline bounds the wait if the window is never activated.
 */
#include "active_window_blink.h"

#include "randr_switch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>

namespace crossword {
namespace {

using Clock = std::chrono::steady_clock;
// Long enough for a window manager to activate a window it maps.
constexpr auto kActivationWait = std::chrono::milliseconds(1000);
// Long enough for the panels to read the active window before it changes again.
constexpr auto kActiveFor = std::chrono::milliseconds(300);

Atom AtomNamed(Display* display, const char* name) { return XInternAtom(display, name, False); }

// The window the root's _NET_ACTIVE_WINDOW names; false when it has none.
bool ActiveWindow(Display* display, Window* active) {
    // Xlib hands 32-bit properties over as an array of longs, even where a long has 64 bits, hence
    // the cast below. The type, format and count are checked before the data is read, and the
    // buffer is freed whether or not they match.
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool read =
        XGetWindowProperty(display, DefaultRootWindow(display), AtomNamed(display, "_NET_ACTIVE_WINDOW"), 0,
                           1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success;
    const bool named = read && type == XA_WINDOW && format == 32 && count == 1;
    if (named) *active = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return named;
}

// Takes at most four names, the size of the array.
void SetAtoms(Display* display, Window window, const char* property,
              std::initializer_list<const char*> names) {
    Atom atoms[4];
    int n = 0;
    for (const char* name : names) atoms[n++] = AtomNamed(display, name);
    XChangeProperty(display, window, AtomNamed(display, property), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(atoms), n);
}

// Neither a frame nor a taskbar entry: one pixel of the root's background.
Window CreateTinyWindow(Display* display) {
    // Creates the window without mapping it, so that the hints are in place when the window
    // manager first handles it. Equal minimum and maximum sizes ask for it to stay one pixel, and
    // the input hint lets it take the focus.
    const MonitorGeometry monitor = randr::PrimaryMonitor(display);
    const int x = monitor.X + monitor.Width / 2, y = monitor.Y + monitor.Height / 2;
    XSetWindowAttributes attributes{};
    attributes.background_pixmap = ParentRelative;
    const Window window = XCreateWindow(display, DefaultRootWindow(display), x, y, 1, 1, 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWBackPixmap, &attributes);
    XSizeHints size{};
    size.flags = USPosition | PPosition | PMinSize | PMaxSize;
    size.x = x;
    size.y = y;
    size.min_width = size.max_width = size.min_height = size.max_height = 1;
    XSetWMNormalHints(display, window, &size);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display, window, &hints);
    XStoreName(display, window, "crossword");
    SetAtoms(display, window, "_NET_WM_STATE", {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const long motif[5] = {2, 0, 0, 0, 0};  // decorations: none
    const Atom motifHints = AtomNamed(display, "_MOTIF_WM_HINTS");
    XChangeProperty(display, window, motifHints, motifHints, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), 5);
    return window;
}

// Waits until the deadline or an event from the server, whichever comes first.
void AwaitEvent(Display* display, Clock::time_point deadline) {
    // Events Xlib has already read into its queue would not wake poll, so they are looked for
    // first. Less than a whole millisecond left counts as none.
    if (XPending(display)) return;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left.count()));
}

bool IsActive(Display* display, Window window) {
    Window active = None;
    return ActiveWindow(display, &active) && active == window;
}

}  // namespace

void BlinkActiveWindow(Display* display) {
    Window before = None;
    // Only whether a window is named matters here; which one is not used later.
    if (!ActiveWindow(display, &before)) return;
    const Window root = DefaultRootWindow(display);
    // Selected before the window is mapped, so that no change of the property goes unannounced.
    XSelectInput(display, root, PropertyChangeMask);
    const Window window = CreateTinyWindow(display);
    XMapWindow(display, window);
    XFlush(display);
    const auto deadline = Clock::now() + kActivationWait;
    while (!IsActive(display, window) && Clock::now() < deadline) {
        AwaitEvent(display, deadline);
        XEvent event;
        while (XPending(display)) XNextEvent(display, &event);
    }
    // The loop may also have ended at the deadline; the pause is worth making only if the window
    // did become active.
    if (IsActive(display, window)) {
        XFlush(display);
        poll(nullptr, 0, static_cast<int>(kActiveFor.count()));
    }
    XDestroyWindow(display, window);
    // Clears this connection's whole event mask on the root. The sync then makes sure the server
    // has handled the destruction before the function returns.
    XSelectInput(display, root, NoEventMask);
    XSync(display, False);
}

}  // namespace crossword
