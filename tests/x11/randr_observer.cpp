/*
 * Asks the X server for its screen size, output, mode and change notifications over a connection
 * that each observer opens and closes itself. The size and RandR queries go to the server at every
 * call, so changes made by other clients show up; only the notification count is kept between
 * calls. That count needs StartCounting before ChangesCounted. Apart from Millimetres, which opens
 * its own connection, the queries need the constructor's connection to have succeeded, which
 * Connected() tells.
 */
#include "randr_observer.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <thread>

namespace crossword::testing {
namespace {

struct FreeResources {
    void operator()(XRRScreenResources* p) const { XRRFreeScreenResources(p); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;

Resources CurrentResources(Display* display) {
    // The "Current" call returns the configuration the server already holds, without making it
    // probe the monitors again.
    return Resources(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)));
}

// The primary output, or the first connected one on servers without one.
RROutput PrimaryOutput(Display* display, const XRRScreenResources& resources) {
    if (RROutput primary = XRRGetOutputPrimary(display, DefaultRootWindow(display))) return primary;
    for (int i = 0; i < resources.noutput; ++i) {
        XRROutputInfo* info =
            XRRGetOutputInfo(display, const_cast<XRRScreenResources*>(&resources), resources.outputs[i]);
        // Being connected is not enough: an output without a CRTC shows nothing, so it is passed
        // over.
        const bool lit = info && info->connection == RR_Connected && info->crtc;
        if (info) XRRFreeOutputInfo(info);
        if (lit) return resources.outputs[i];
    }
    return None;
}

}  // namespace

RandrObserver::RandrObserver() : display_(XOpenDisplay(nullptr)) {
    int opcode = 0, errorBase = 0;
    // Xlib first: libXrandr leaks its per-display record on a server without RandR.
    if (display_ && XQueryExtension(display_, RANDR_NAME, &opcode, &eventBase_, &errorBase))
        XRRQueryExtension(display_, &eventBase_, &errorBase);
}

RandrObserver::~RandrObserver() {
    if (display_) XCloseDisplay(display_);
}

ScreenSize RandrObserver::RootSize() {
    Window root = None;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    // Asks the server rather than using DisplayWidth, which reads Xlib's own record of the screen
    // and can lag behind a mode switch.
    XGetGeometry(display_, DefaultRootWindow(display_), &root, &x, &y, &width, &height, &border, &depth);
    return {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

ScreenSize RandrObserver::Millimetres() {
    // Xlib takes the millimetres from the connection setup, so display_ could still give the
    // values from when it was opened.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    const ScreenSize size{DisplayWidthMM(display, DefaultScreen(display)),
                          DisplayHeightMM(display, DefaultScreen(display))};
    XCloseDisplay(display);
    return size;
}

ServerTime RandrObserver::LastChangeTime() {
    Resources resources = CurrentResources(display_);
    return resources ? resources->timestamp : 0;
}

std::string RandrObserver::PrimaryOutputName() {
    Resources resources = CurrentResources(display_);
    XRROutputInfo* info = XRRGetOutputInfo(display_, resources.get(), PrimaryOutput(display_, *resources));
    // Copies the name, because the original is freed with info.
    std::string name = info ? std::string(info->name, static_cast<std::size_t>(info->nameLen)) : "";
    if (info) XRRFreeOutputInfo(info);
    return name;
}

std::string RandrObserver::CurrentModeName() {
    Resources resources = CurrentResources(display_);
    XRROutputInfo* output = XRRGetOutputInfo(display_, resources.get(), PrimaryOutput(display_, *resources));
    XRRCrtcInfo* crtc =
        output && output->crtc ? XRRGetCrtcInfo(display_, resources.get(), output->crtc) : nullptr;
    std::string name;
    for (int i = 0; crtc && i < resources->nmode; ++i) {
        // A CRTC that is off has mode None, which matches no entry, so the name stays empty.
        if (resources->modes[i].id == crtc->mode) name = resources->modes[i].name;
    }
    if (crtc) XRRFreeCrtcInfo(crtc);
    if (output) XRRFreeOutputInfo(output);
    return name;
}

int RandrObserver::ModeCount() {
    Resources resources = CurrentResources(display_);
    return resources ? resources->nmode : 0;
}

void RandrObserver::StartCounting() {
    XRRSelectInput(display_, DefaultRootWindow(display_),
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    // Comes after the selection, so every notification that arrives later is counted.
    XSync(display_, True);  // drops whatever came before
    changes_ = 0;
}

int RandrObserver::ChangesCounted() {
    // The round trip brings every notification the server sent before it.
    XSync(display_, False);
    while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        // RRNotify covers both CRTC and output changes, so one mode switch can add more than one.
        // With an event base of 89, types 89 and 90 count.
        if (event.type == eventBase_ + RRScreenChangeNotify || event.type == eventBase_ + RRNotify) {
            ++changes_;
        }
    }
    // The total since StartCounting, not since the previous call.
    return changes_;
}

bool RandrObserver::WaitForRootSize(ScreenSize size, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The size is read before the clock, so a size already reached succeeds even with a zero
    // timeout. The wait can overrun by about one 20 ms sleep.
    while (!(RootSize() == size)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool SetModeWithXrandr(const std::string& modeName) {
    RandrObserver observer;
    const std::string command = "xrandr --output " + observer.PrimaryOutputName() + " --mode " + modeName;
    // Waits for xrandr to finish; a nonzero exit status, as for an unknown mode, gives false.
    return std::system(command.c_str()) == 0;
}

}  // namespace crossword::testing

namespace crossword {

std::ostream& operator<<(std::ostream& out, ScreenSize size) {
    return out << size.Width << " x " << size.Height;
}

}  // namespace crossword
