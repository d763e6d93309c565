#include "randr_switch.h"

#include "x_error_trap.h"

#include <X11/Xlib-xcb.h>
#include <X11/extensions/Xrandr.h>
#include <xcb/randr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace crossword::randr {
namespace {

struct FreeResources {
    void operator()(XRRScreenResources* p) const { XRRFreeScreenResources(p); }
};
struct FreeOutputInfo {
    void operator()(XRROutputInfo* p) const { XRRFreeOutputInfo(p); }
};
struct FreeCrtcInfo {
    void operator()(XRRCrtcInfo* p) const { XRRFreeCrtcInfo(p); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using OutputInfo = std::unique_ptr<XRROutputInfo, FreeOutputInfo>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, FreeCrtcInfo>;

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};

// What the switch is to do, worked out from the server's present state.
struct Plan {
    RRCrtc crtc = None;
    std::vector<RROutput> outputs;
    int x = 0;
    int y = 0;
    Rotation rotation = RR_Rotate_0;
    RRMode oldMode = None;
    RRMode newMode = None;
    ScreenSize oldFootprint;  // the CRTC's area on the screen now
    ScreenSize oldScreen;
    ScreenSize newScreen;
    ScreenSize newScreenMm;

    bool ChangesMode() const { return newMode != oldMode; }
    bool ChangesScreen() const { return !(newScreen == oldScreen); }
};

const XRRModeInfo* FindMode(const XRRScreenResources& resources, RRMode id) {
    for (int i = 0; i < resources.nmode; ++i) {
        if (resources.modes[i].id == id) return &resources.modes[i];
    }
    return nullptr;
}

double RefreshRate(const XRRModeInfo& mode) {
    double lines = mode.vTotal;
    if (mode.modeFlags & RR_DoubleScan) lines *= 2;
    if (mode.modeFlags & RR_Interlace) lines /= 2;
    const double dotsPerFrame = lines * mode.hTotal;
    return dotsPerFrame > 0 ? static_cast<double>(mode.dotClock) / dotsPerFrame : 0.0;
}

bool IsLit(const XRROutputInfo& output) { return output.connection == RR_Connected && output.crtc != None; }

bool Lists(const XRRScreenResources& resources, RROutput output) {
    return std::find(resources.outputs, resources.outputs + resources.noutput, output) !=
           resources.outputs + resources.noutput;
}

// The primary output when it is lit, else the lit output whose CRTC is at
// (0, 0), else the first lit output.
OutputInfo PickOutput(Display* display, XRRScreenResources* resources) {
    const RROutput primary = XRRGetOutputPrimary(display, DefaultRootWindow(display));
    if (primary != None && Lists(*resources, primary)) {
        OutputInfo info(XRRGetOutputInfo(display, resources, primary));
        if (info && IsLit(*info)) return info;
    }
    OutputInfo first;
    for (int i = 0; i < resources->noutput; ++i) {
        OutputInfo info(XRRGetOutputInfo(display, resources, resources->outputs[i]));
        if (!info || !IsLit(*info)) continue;
        CrtcInfo crtc(XRRGetCrtcInfo(display, resources, info->crtc));
        if (crtc && crtc->x == 0 && crtc->y == 0) return info;
        if (!first) first = std::move(info);
    }
    return first;
}

// Of the output's modes with exactly that width and height, the one whose
// refresh rate is nearest the current one (the first listed on a tie).
RRMode PickMode(const XRRScreenResources& resources, const XRROutputInfo& output, int width, int height,
                double currentRate) {
    RRMode best = None;
    double bestDistance = 0;
    for (int i = 0; i < output.nmode; ++i) {
        const XRRModeInfo* mode = FindMode(resources, output.modes[i]);
        if (!mode || static_cast<int>(mode->width) != width || static_cast<int>(mode->height) != height) {
            continue;
        }
        const double distance = std::abs(RefreshRate(*mode) - currentRate);
        if (best == None || distance < bestDistance) {
            best = mode->id;
            bestDistance = distance;
        }
    }
    return best;
}

// The right and bottom edges of every lit CRTC but one. The requests go out
// together (through XCB, which Xlib has underneath) and their replies come
// back in one round trip, where one XRRGetCrtcInfo each would take one each.
// An error comes to Xlib's handler, as it would for XRRGetCrtcInfo.
ScreenSize ExtentOfOtherCrtcs(Display* display, const XRRScreenResources& resources, RRCrtc skip) {
    xcb_connection_t* connection = XGetXCBConnection(display);
    std::vector<xcb_randr_get_crtc_info_cookie_t> cookies;
    for (int i = 0; i < resources.ncrtc; ++i) {
        if (resources.crtcs[i] == skip) continue;
        cookies.push_back(xcb_randr_get_crtc_info(connection,
                                                  static_cast<xcb_randr_crtc_t>(resources.crtcs[i]),
                                                  static_cast<xcb_timestamp_t>(resources.configTimestamp)));
    }
    ScreenSize extent;
    for (const auto cookie : cookies) {
        const std::unique_ptr<xcb_randr_get_crtc_info_reply_t, FreeReply> crtc(
            xcb_randr_get_crtc_info_reply(connection, cookie, nullptr));
        if (!crtc || crtc->mode == XCB_NONE) continue;
        extent.Width = std::max<std::int32_t>(extent.Width, crtc->x + crtc->width);
        extent.Height = std::max<std::int32_t>(extent.Height, crtc->y + crtc->height);
    }
    return extent;
}

std::optional<Plan> MakePlan(Display* display, XRRScreenResources* resources, ScreenSize size) {
    OutputInfo output = PickOutput(display, resources);
    if (!output) return std::nullopt;
    CrtcInfo crtc(XRRGetCrtcInfo(display, resources, output->crtc));
    if (!crtc || crtc->mode == None) return std::nullopt;

    Plan plan;
    plan.crtc = output->crtc;
    plan.outputs.assign(crtc->outputs, crtc->outputs + crtc->noutput);
    plan.x = crtc->x;
    plan.y = crtc->y;
    plan.rotation = crtc->rotation;
    plan.oldMode = crtc->mode;
    plan.oldFootprint = {static_cast<std::int32_t>(crtc->width), static_cast<std::int32_t>(crtc->height)};
    plan.oldScreen = RootSize(display);

    // A sideways output shows its mode turned, so the mode is taller than wide.
    const bool sideways = crtc->rotation & (RR_Rotate_90 | RR_Rotate_270);
    const int modeWidth = sideways ? size.Height : size.Width;
    const int modeHeight = sideways ? size.Width : size.Height;
    const XRRModeInfo* current = FindMode(*resources, crtc->mode);
    if (current && static_cast<int>(current->width) == modeWidth &&
        static_cast<int>(current->height) == modeHeight) {
        plan.newMode = crtc->mode;
    } else {
        plan.newMode =
            PickMode(*resources, *output, modeWidth, modeHeight, current ? RefreshRate(*current) : 0.0);
        if (plan.newMode == None) return std::nullopt;
    }

    // The screen must hold every lit CRTC, the switched one at its new size.
    const ScreenSize others = ExtentOfOtherCrtcs(display, *resources, plan.crtc);
    const ScreenSize screen{std::max(plan.x + size.Width, others.Width),
                            std::max(plan.y + size.Height, others.Height)};
    plan.newScreen = screen;
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    if (XRRGetScreenSizeRange(display, DefaultRootWindow(display), &minWidth, &minHeight, &maxWidth,
                              &maxHeight)) {
        if (screen.Width > maxWidth || screen.Height > maxHeight) return std::nullopt;
        plan.newScreen.Width = std::max(screen.Width, minWidth);
        plan.newScreen.Height = std::max(screen.Height, minHeight);
    }
    return plan;
}

void SetScreenSize(Display* display, ScreenSize size, ScreenSize millimetres) {
    XRRSetScreenSize(display, DefaultRootWindow(display), size.Width, size.Height, millimetres.Width,
                     millimetres.Height);
}

bool SetCrtc(Display* display, XRRScreenResources* resources, const Plan& plan, RRMode mode) {
    auto outputs = plan.outputs;
    return XRRSetCrtcConfig(display, resources, plan.crtc, CurrentTime, plan.x, plan.y, mode, plan.rotation,
                            outputs.data(), static_cast<int>(outputs.size())) == RRSetConfigSuccess;
}

bool Fits(const Plan& plan, ScreenSize footprint, ScreenSize screen) {
    return plan.x + footprint.Width <= screen.Width && plan.y + footprint.Height <= screen.Height;
}

// The order a careful client keeps: a CRTC that would stick out of the
// smaller screen goes dark first, the screen takes its new size, and only
// then does the CRTC take its new mode.
void Apply(Display* display, XRRScreenResources* resources, const Plan& plan, XErrorTrap& trap) {
    bool done = true;
    if (plan.ChangesMode() && !Fits(plan, plan.oldFootprint, plan.newScreen)) {
        XRRSetCrtcConfig(display, resources, plan.crtc, CurrentTime, 0, 0, None, RR_Rotate_0, nullptr, 0);
    }
    if (plan.ChangesScreen()) SetScreenSize(display, plan.newScreen, plan.newScreenMm);
    if (plan.ChangesMode()) done = SetCrtc(display, resources, plan, plan.newMode);
    if (done && !trap.Caught()) return;

    // Refused half-way: put back what was there rather than leave it dark.
    const ScreenSize both{std::max(plan.oldScreen.Width, plan.newScreen.Width),
                          std::max(plan.oldScreen.Height, plan.newScreen.Height)};
    SetScreenSize(display, both, MillimetresKeepingDotsPerInch(display, both));
    SetCrtc(display, resources, plan, plan.oldMode);
    SetScreenSize(display, plan.oldScreen, MillimetresKeepingDotsPerInch(display, plan.oldScreen));
}

}  // namespace

bool Available(Display* display) {
    int opcode = 0, eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // Xlib first: libXrandr leaks its per-display record on a server without RandR.
    return XQueryExtension(display, RANDR_NAME, &opcode, &eventBase, &errorBase) &&
           XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor) &&
           (major > 1 || (major == 1 && minor >= 2));
}

ScreenSize RootSize(Display* display) {
    Window root = None;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width, &height, &border, &depth)) {
        return {};
    }
    return {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

MonitorGeometry PrimaryMonitor(Display* display) {
    const ScreenSize root = RootSize(display);
    const MonitorGeometry whole{0, 0, root.Width, root.Height};
    XErrorTrap trap(display);
    Resources resources{XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display))};
    if (!resources) return whole;
    const OutputInfo output = PickOutput(display, resources.get());
    if (!output) return whole;
    const CrtcInfo crtc(XRRGetCrtcInfo(display, resources.get(), output->crtc));
    if (!crtc || crtc->mode == None || trap.Caught()) return whole;
    return {crtc->x, crtc->y, static_cast<std::int32_t>(crtc->width),
            static_cast<std::int32_t>(crtc->height)};
}

ScreenSize MillimetresKeepingDotsPerInch(Display* display, ScreenSize size) {
    const int screen = DefaultScreen(display);
    const double widthMm = DisplayWidthMM(display, screen);
    const double heightMm = DisplayHeightMM(display, screen);
    const double mmPerDotX = widthMm > 0 ? widthMm / DisplayWidth(display, screen) : 25.4 / 96;
    const double mmPerDotY = heightMm > 0 ? heightMm / DisplayHeight(display, screen) : 25.4 / 96;
    return {static_cast<std::int32_t>(std::lround(size.Width * mmPerDotX)),
            static_cast<std::int32_t>(std::lround(size.Height * mmPerDotY))};
}

void SwitchTo(Display* display, ScreenSize size, ScreenSize millimetres,
              const std::function<void(ScreenSize current)>& beforeChange) {
    XErrorTrap trap(display);
    XGrabServer(display);
    if (Resources resources{XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display))}) {
        if (auto plan = MakePlan(display, resources.get(), size);
            plan && (plan->ChangesMode() || plan->ChangesScreen())) {
            const bool given = millimetres.Width > 0 && millimetres.Height > 0 && plan->newScreen == size;
            plan->newScreenMm = given ? millimetres : MillimetresKeepingDotsPerInch(display, plan->newScreen);
            if (beforeChange) beforeChange(plan->oldScreen);
            Apply(display, resources.get(), *plan, trap);
        }
    }
    XUngrabServer(display);
    XSync(display, False);
}

}  // namespace crossword::randr
