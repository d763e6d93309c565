/*
 * Carries out on the X server what the planning functions decide. Read gathers the replies into a
 * Snapshot, a plan and StepsTo turn it into requests, and Apply sends them one by one through
 * Send, collecting the refusals as text. SwitchTo and Restore each hold a ServerGrab from before
 * the read until they return, so the plan still matches the server when it is applied.
 * RestoreGrabbed takes no grab itself and relies on its caller's. Xlib and XCB calls share the one
 * connection of the given Display.
 */
#include "randr_switch.h"

#include <X11/Xlib-xcb.h>
#include <xcb/randr.h>

#include <memory>

#include "xcb_reply.h"

namespace crossword::randr {
namespace {

xcb_window_t Root(Display* display) { return static_cast<xcb_window_t>(DefaultRootWindow(display)); }

// Steps through the setup's list to the screen of that number; nullptr when there are fewer
// screens. The data belongs to the connection and is not freed here.
const xcb_screen_t* SetupScreen(xcb_connection_t* connection, int number) {
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem > 0 && number > 0; --number) xcb_screen_next(&screens);
    return screens.rem > 0 ? screens.data : nullptr;
}

// Pixel clock over the pixels of a whole frame, blanking included: 148500000 / (2200 * 1125) is 60
// Hz. Double scan sends each line twice; interlace sends half the lines per field, so 74250000 /
// (2200 * 562.5) is 60 as well.
double RefreshRate(const xcb_randr_mode_info_t& mode) {
    double lines = mode.vtotal;
    if (mode.mode_flags & XCB_RANDR_MODE_FLAG_DOUBLE_SCAN) lines *= 2;
    if (mode.mode_flags & XCB_RANDR_MODE_FLAG_INTERLACE) lines /= 2;
    const double dotsPerFrame = lines * mode.htotal;
    // A mode with zero totals gets rate 0 instead of a division by zero.
    return dotsPerFrame > 0 ? static_cast<double>(mode.dot_clock) / dotsPerFrame : 0.0;
}

// Copies the ids out, because the reply they lie in is freed. A negative count gives an empty
// list.
std::vector<Xid> Ids(const std::uint32_t* ids, int count) { return {ids, ids + std::max(count, 0)}; }

// The screen's millimetres per pixel as the connection saw them when it
// opened: every switch keeps them, so they are the same after one.
void ReadDotsPerInch(xcb_connection_t* connection, int screenNumber, Snapshot& snapshot) {
    const xcb_screen_t* screen = SetupScreen(connection, screenNumber);
    // On this return, and for a side reported as 0 millimetres below, the snapshot keeps its
    // default ratio; a ratio of 0 would make every later size 0 millimetres.
    if (!screen || screen->width_in_pixels == 0 || screen->height_in_pixels == 0) return;
    if (screen->width_in_millimeters > 0) {
        snapshot.mmPerPixelX = static_cast<double>(screen->width_in_millimeters) / screen->width_in_pixels;
    }
    if (screen->height_in_millimeters > 0) {
        snapshot.mmPerPixelY = static_cast<double>(screen->height_in_millimeters) / screen->height_in_pixels;
    }
}

// Sends one step and waits for its answer; what went wrong, or "".
std::string Send(xcb_connection_t* connection, xcb_window_t root, const Snapshot& snapshot,
                 const Step& step) {
    if (step.kind == Step::Kind::SetScreen) {
        // This request has no reply, so the checked form is needed to learn of a failure here.
        const auto cookie =
            xcb_randr_set_screen_size_checked(connection, root, static_cast<std::uint16_t>(step.screen.Width),
                                              static_cast<std::uint16_t>(step.screen.Height),
                                              static_cast<std::uint32_t>(step.millimetres.Width),
                                              static_cast<std::uint32_t>(step.millimetres.Height));
        // Waits for the server's verdict; null means it accepted the size.
        std::unique_ptr<xcb_generic_error_t, FreeReply> error(xcb_request_check(connection, cookie));
        if (!error) return "";
        return "экран не принял размер " + std::to_string(step.screen.Width) + "×" +
               std::to_string(step.screen.Height);
    }
    const CrtcSetting& crtc = step.crtc;
    // The timestamp quoted is that of the read the plan was made from, so the server can turn the
    // request down if its outputs or CRTCs have changed since. Mode 0 with no outputs, as StepsTo
    // uses, switches the CRTC off.
    const auto cookie = xcb_randr_set_crtc_config(
        connection, crtc.crtc, XCB_CURRENT_TIME, snapshot.configTimestamp, static_cast<std::int16_t>(crtc.x),
        static_cast<std::int16_t>(crtc.y), crtc.mode, crtc.rotation,
        static_cast<std::uint32_t>(crtc.outputs.size()), crtc.outputs.data());
    const auto reply =
        Take<xcb_randr_set_crtc_config_reply_t>(connection, cookie, xcb_randr_set_crtc_config_reply);
    // A request can fail in two ways: with no reply at all, or with a reply whose status is not
    // success.
    if (reply && reply->status == XCB_RANDR_SET_CONFIG_SUCCESS) return "";
    return "контроллер CRTC " + Hex(crtc.crtc) + " не принял свою настройку";
}

// Carries out the steps in order, going on past a refused one.
std::vector<std::string> Apply(Display* display, const Snapshot& snapshot, const std::vector<Step>& steps) {
    xcb_connection_t* connection = XGetXCBConnection(display);
    std::vector<std::string> problems;
    for (const Step& step : steps) {
        // Each step is answered before the next is sent, which keeps the order StepsTo chose. An
        // empty result means that every step was accepted.
        if (std::string problem = Send(connection, Root(display), snapshot, step); !problem.empty()) {
            problems.push_back(std::move(problem));
        }
    }
    return problems;
}

std::vector<std::string> RestoreGrabbed(Display* display, const Settings& saved) {
    // Reads afresh instead of taking a snapshot from the caller: after a switch refused half-way,
    // the server matches neither the old state nor the target.
    const auto now = Read(display);
    if (!now) return {"the display's configuration could not be read"};
    RestorePlan plan = PlanRestore(*now, saved);
    std::vector<std::string> refused = Apply(display, *now, StepsTo(*now, plan.target));
    // What the plan could not put back comes first, then what the server refused; an empty list
    // means a full restore.
    plan.problems.insert(plan.problems.end(), refused.begin(), refused.end());
    return plan.problems;
}

// Holds the server for the rest of the scope, so that no other client
// changes the display in between.
class ServerGrab {
public:
    // The display is borrowed and must outlive the grab. Requests from other clients wait until
    // the destructor runs.
    explicit ServerGrab(Display* display) : display_(display) { xcb_grab_server(XGetXCBConnection(display)); }
    ~ServerGrab() {
        xcb_ungrab_server(XGetXCBConnection(display_));
        // Sends the ungrab out now and waits until it is processed; left in the output buffer, it
        // would keep the other clients blocked. False keeps the queued events.
        XSync(display_, False);
    }
    // A copy would ungrab a second time.
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

private:
    Display* display_;
};

}  // namespace

bool Available(Display* display) {
    xcb_connection_t* connection = XGetXCBConnection(display);
    // XCB caches this answer and owns it, so it is not freed.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!extension || !extension->present) return false;
    const auto version = Take<xcb_randr_query_version_reply_t>(
        connection, xcb_randr_query_version(connection, 1, 5), xcb_randr_query_version_reply);
    // The minor number counts only for major version 1: 1.1 is too old, while 1.2 and 2.0 pass.
    return version &&
           (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2));
}

std::optional<Snapshot> Read(Display* display) {
    xcb_connection_t* connection = XGetXCBConnection(display);
    const xcb_window_t root = Root(display);
    // Everything that does not depend on the resources goes out with them.
    const auto resourcesCookie = xcb_randr_get_screen_resources_current(connection, root);
    // All four requests are sent before the first reply is awaited, so together they cost one
    // round trip.
    const auto primaryCookie = xcb_randr_get_output_primary(connection, root);
    const auto rangeCookie = xcb_randr_get_screen_size_range(connection, root);
    const auto geometryCookie = xcb_get_geometry(connection, root);
    const auto resources = Take<xcb_randr_get_screen_resources_current_reply_t>(
        connection, resourcesCookie, xcb_randr_get_screen_resources_current_reply);
    const auto primary = Take<xcb_randr_get_output_primary_reply_t>(connection, primaryCookie,
                                                                    xcb_randr_get_output_primary_reply);
    const auto range = Take<xcb_randr_get_screen_size_range_reply_t>(connection, rangeCookie,
                                                                     xcb_randr_get_screen_size_range_reply);
    const auto geometry = Take<xcb_get_geometry_reply_t>(connection, geometryCookie, xcb_get_geometry_reply);
    // Only these two are indispensable. Without the primary, the output id stays 0 and PrimaryCrtc
    // looks for another; without the range, the default limits stay.
    if (!resources || !geometry) return std::nullopt;

    Snapshot snapshot;
    snapshot.configTimestamp = resources->config_timestamp;
    snapshot.primaryOutput = primary ? primary->output : 0;
    if (range) {
        snapshot.minScreen = {range->min_width, range->min_height};
        snapshot.maxScreen = {range->max_width, range->max_height};
    }
    // Has to come before the millimetres are worked out below, which use the ratios it sets.
    ReadDotsPerInch(connection, DefaultScreen(display), snapshot);
    // The size comes from the root window's geometry, since the connection's setup data still
    // shows the size at the time it was opened.
    snapshot.current.screen = {geometry->width, geometry->height};
    snapshot.current.millimetres = MillimetresFor(snapshot, snapshot.current.screen);

    const xcb_randr_mode_info_t* modes = xcb_randr_get_screen_resources_current_modes(resources.get());
    for (int i = 0; i < xcb_randr_get_screen_resources_current_modes_length(resources.get()); ++i) {
        snapshot.modes.push_back({modes[i].id, modes[i].width, modes[i].height, RefreshRate(modes[i])});
    }

    // The outputs and CRTCs in one round trip, where Xlib's calls take one each.
    const std::vector<Xid> outputs =
        Ids(xcb_randr_get_screen_resources_current_outputs(resources.get()),
            xcb_randr_get_screen_resources_current_outputs_length(resources.get()));
    const std::vector<Xid> crtcs = Ids(xcb_randr_get_screen_resources_current_crtcs(resources.get()),
                                       xcb_randr_get_screen_resources_current_crtcs_length(resources.get()));
    std::vector<xcb_randr_get_output_info_cookie_t> outputCookies;
    // Sends every output and CRTC request before reading any answer; the cookies keep the order of
    // the ids, so the loops below pair them by index.
    for (Xid id : outputs)
        outputCookies.push_back(xcb_randr_get_output_info(connection, id, snapshot.configTimestamp));
    std::vector<xcb_randr_get_crtc_info_cookie_t> crtcCookies;
    for (Xid id : crtcs)
        crtcCookies.push_back(xcb_randr_get_crtc_info(connection, id, snapshot.configTimestamp));

    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const auto info = Take<xcb_randr_get_output_info_reply_t>(connection, outputCookies[i],
                                                                  xcb_randr_get_output_info_reply);
        // An output that cannot be read is left out, so the planning treats it as gone.
        if (!info || info->status != XCB_RANDR_SET_CONFIG_SUCCESS) continue;
        // The name in the reply has no terminator, hence the explicit length.
        const auto* name = reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get()));
        snapshot.outputs.push_back(
            {outputs[i],
             std::string(name, static_cast<std::size_t>(xcb_randr_get_output_info_name_length(info.get()))),
             info->crtc,
             Ids(xcb_randr_get_output_info_crtcs(info.get()),
                 xcb_randr_get_output_info_crtcs_length(info.get())),
             Ids(xcb_randr_get_output_info_modes(info.get()),
                 xcb_randr_get_output_info_modes_length(info.get()))});
    }
    for (std::size_t i = 0; i < crtcs.size(); ++i) {
        const auto info =
            Take<xcb_randr_get_crtc_info_reply_t>(connection, crtcCookies[i], xcb_randr_get_crtc_info_reply);
        // A CRTC left out here is unknown to the plans: PlanRestore reports it as gone, and a
        // switch does not touch it.
        if (!info || info->status != XCB_RANDR_SET_CONFIG_SUCCESS) continue;
        snapshot.current.crtcs.push_back({crtcs[i], info->mode, info->x, info->y, info->rotation,
                                          Ids(xcb_randr_get_crtc_info_outputs(info.get()),
                                              xcb_randr_get_crtc_info_outputs_length(info.get()))});
    }
    return snapshot;
}

MonitorGeometry PrimaryMonitor(Display* display) {
    const auto snapshot = Read(display);
    // An unreadable configuration gives an empty rectangle, unlike one with no lit output, which
    // gives the whole screen.
    return snapshot ? randr::PrimaryMonitor(*snapshot) : MonitorGeometry{};
}

MonitorGeometry SwitchTo(Display* display, ScreenSize size,
                         const std::function<void(const Settings& changed)>& beforeChange) {
    // Taken before the read, so no other client can change the configuration between the read and
    // the last step. It is released only after the return value is worked out.
    const ServerGrab grab(display);
    const auto before = Read(display);
    if (!before) return {};
    const auto target = PlanSwitch(*before, size);
    // No suitable mode, too large a screen or Xwayland: nothing is sent, and the caller gets the
    // monitor as it is.
    if (!target) return randr::PrimaryMonitor(*before);
    const std::vector<Step> steps = StepsTo(*before, *target);
    // Returning here keeps beforeChange from being told of a switch that changes nothing.
    if (steps.empty()) return randr::PrimaryMonitor(*before);
    // Holds the old settings of the CRTCs about to change, which serve both the callback and the
    // way back below.
    const Settings changed = ChangedPart(before->current, *target);
    // Runs with the server grabbed: a callback that waits for an answer on another X connection
    // would hang.
    if (beforeChange) beforeChange(changed);
    if (!Apply(display, *before, steps).empty()) {
        // Refused half-way: put back what was there rather than leave a monitor dark.
        RestoreGrabbed(display, changed);
        // Asks the server again, because the restore may itself have been only partly accepted.
        return randr::PrimaryMonitor(display);
    }
    // Every step was accepted, so the result follows from the target without another read.
    // Replacing `current` is enough, as PlanSwitch leaves the outputs' links to their CRTCs alone.
    Snapshot after = *before;
    after.current = *target;
    return randr::PrimaryMonitor(after);
}

std::vector<std::string> Restore(Display* display, const Settings& saved) {
    // Covers both the read and the requests that RestoreGrabbed makes.
    const ServerGrab grab(display);
    return RestoreGrabbed(display, saved);
}

}  // namespace crossword::randr
