#include "window_manager.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "xcb_reply.h"

namespace crossword {
namespace {

xcb_connection_t* Connection() {
    // The offscreen platform answers as X11 too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms asked in one round trip; NONE for a name the server has never
// been told, which then no window carries.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* connection, const std::array<std::string_view, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] =
            xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(names[i].size()), names[i].data());
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto reply = Take<xcb_intern_atom_reply_t>(connection, cookies[i], xcb_intern_atom_reply);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

// A property's 32-bit items; none when the window or the property is missing.
std::optional<std::vector<std::uint32_t>> Property(xcb_connection_t* connection, xcb_window_t window,
                                                   xcb_atom_t property, xcb_atom_t type) {
    const auto reply = Take<xcb_get_property_reply_t>(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), xcb_get_property_reply);
    if (!reply || reply->type != type || reply->format != 32) return std::nullopt;
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

bool Contains(const std::optional<std::vector<std::uint32_t>>& atoms, xcb_atom_t atom) {
    return atom != XCB_ATOM_NONE && atoms && std::ranges::find(*atoms, atom) != atoms->end();
}

struct Rect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    int Overlap(const Rect& other) const {
        const int w = std::min(X + Width, other.X + other.Width) - std::max(X, other.X);
        const int h = std::min(Y + Height, other.Y + other.Height) - std::max(Y, other.Y);
        return w > 0 && h > 0 ? w * h : 0;
    }
};

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto tree =
        Take<xcb_query_tree_reply_t>(connection, xcb_query_tree(connection, window), xcb_query_tree_reply);
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Where the window stands on the root window.
std::optional<Rect> RootGeometry(xcb_connection_t* connection, xcb_window_t window, xcb_window_t root) {
    const auto geometryCookie = xcb_get_geometry(connection, window);
    const auto placeCookie = xcb_translate_coordinates(connection, window, root, 0, 0);
    const auto geometry = Take<xcb_get_geometry_reply_t>(connection, geometryCookie, xcb_get_geometry_reply);
    const auto place =
        Take<xcb_translate_coordinates_reply_t>(connection, placeCookie, xcb_translate_coordinates_reply);
    if (!geometry || !place) return std::nullopt;
    return Rect{place->dst_x, place->dst_y, geometry->width, geometry->height};
}

struct Monitor {
    Rect Place;
    bool Primary = false;
};

// The monitors as the server has them now (Qt's list may not have caught up
// with a change yet); the whole root window without RandR 1.5.
std::vector<Monitor> Monitors(xcb_connection_t* connection, xcb_window_t root) {
    std::vector<Monitor> monitors;
    if (xcb_get_extension_data(connection, &xcb_randr_id)->present) {
        const auto reply = Take<xcb_randr_get_monitors_reply_t>(
            connection, xcb_randr_get_monitors(connection, root, 1), xcb_randr_get_monitors_reply);
        for (auto it = reply ? xcb_randr_get_monitors_monitors_iterator(reply.get())
                             : xcb_randr_monitor_info_iterator_t{};
             it.rem > 0; xcb_randr_monitor_info_next(&it))
            monitors.push_back(
                {{it.data->x, it.data->y, it.data->width, it.data->height}, it.data->primary != 0});
    }
    if (monitors.empty()) {
        if (const auto whole = RootGeometry(connection, root, root)) monitors.push_back({*whole, true});
    }
    return monitors;
}

// The monitor the window stands on most.
const Monitor* MostUnder(const Rect& window, const std::vector<Monitor>& monitors) {
    const auto most =
        std::ranges::max_element(monitors, {}, [&](const Monitor& m) { return window.Overlap(m.Place); });
    return most == monitors.end() ? nullptr : &*most;
}

// Where the full-screen window belongs: on the primary monitor, or without
// one on the monitor it stands on most.
std::optional<Rect> Home(const Rect& window, const std::vector<Monitor>& monitors) {
    const auto primary = std::ranges::find_if(monitors, &Monitor::Primary);
    if (primary != monitors.end()) return primary->Place;
    if (const Monitor* most = MostUnder(window, monitors)) return most->Place;
    return std::nullopt;
}

bool SameSize(const Rect& a, const Rect& b) { return a.Width == b.Width && a.Height == b.Height; }
bool SamePlace(const Rect& a, const Rect& b) { return a.X == b.X && a.Y == b.Y && SameSize(a, b); }

// Full screen, but not in its home's place: as large as the monitor it
// stands on most yet off its place (below a bar, say), or covering another
// monitor than the primary.
bool Misplaced(const Rect& window, const std::vector<Monitor>& monitors) {
    const Monitor* most = MostUnder(window, monitors);
    const auto home = Home(window, monitors);
    return most && home && SameSize(window, most->Place) && !SamePlace(window, *home);
}

// The root window's child that holds the window: the window manager's frame
// around it, or the window itself.
xcb_window_t TopLevel(xcb_connection_t* connection, xcb_window_t window) {
    for (int depth = 0; depth < 16; ++depth) {
        const auto tree = Take<xcb_query_tree_reply_t>(connection, xcb_query_tree(connection, window),
                                                       xcb_query_tree_reply);
        if (!tree) return XCB_WINDOW_NONE;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return window;
        window = tree->parent;
    }
    return XCB_WINDOW_NONE;
}

// The top-level windows that hold this program's shown windows.
std::vector<xcb_window_t> OwnTopLevels(xcb_connection_t* connection) {
    std::vector<xcb_window_t> own;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() && window->isVisible())
            own.push_back(TopLevel(connection, static_cast<xcb_window_t>(window->winId())));
    }
    return own;
}

// The other programs' top-level windows stacked above `top`, bottom to top.
std::vector<xcb_window_t> OthersAbove(xcb_connection_t* connection, xcb_window_t root, xcb_window_t top) {
    const auto tree =
        Take<xcb_query_tree_reply_t>(connection, xcb_query_tree(connection, root), xcb_query_tree_reply);
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    const std::vector<xcb_window_t> own = OwnTopLevels(connection);
    std::vector<xcb_window_t> others;
    bool above = false;
    for (int i = 0; i < count; ++i) {
        if (above && std::ranges::find(own, children[i]) == own.end()) others.push_back(children[i]);
        above = above || children[i] == top;
    }
    return others;
}

// The topmost window the pupil sees, of another program, that stands above
// `top` in the real stacking order over the region; none when no window does.
// A window manager's input-only windows along the screen's edges show nothing.
xcb_window_t CoveringAt(xcb_connection_t* connection, xcb_window_t root, xcb_window_t top,
                        const Rect& region) {
    const std::vector<xcb_window_t> others = OthersAbove(connection, root, top);
    std::vector<xcb_get_window_attributes_cookie_t> attributes;
    std::vector<xcb_get_geometry_cookie_t> geometries;
    for (xcb_window_t w : others) {
        attributes.push_back(xcb_get_window_attributes(connection, w));
        geometries.push_back(xcb_get_geometry(connection, w));
    }
    xcb_window_t covering = XCB_WINDOW_NONE;
    for (std::size_t i = 0; i < others.size(); ++i) {
        const auto a = Take<xcb_get_window_attributes_reply_t>(connection, attributes[i],
                                                               xcb_get_window_attributes_reply);
        const auto g = Take<xcb_get_geometry_reply_t>(connection, geometries[i], xcb_get_geometry_reply);
        if (!a || !g || a->map_state != XCB_MAP_STATE_VIEWABLE || a->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        const int border = 2 * g->border_width;
        if (region.Overlap({g->x, g->y, g->width + border, g->height + border}) > 0) covering = others[i];
    }
    return covering;
}

// Whether a window manager runs: one that names itself as EWMH asks, or any
// that redirects the root window's children (selecting that is a window
// manager's alone, and the server shows every client's selection).
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    const auto [check] = Atoms<1>(connection, {"_NET_SUPPORTING_WM_CHECK"});
    const auto attributes = Take<xcb_get_window_attributes_reply_t>(
        connection, xcb_get_window_attributes(connection, root), xcb_get_window_attributes_reply);
    if (attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT)) return true;
    // A window manager that has ended may leave its property behind: its
    // window names itself only while it lives.
    const auto named = Property(connection, root, check, XCB_ATOM_WINDOW);
    if (!named || named->empty()) return false;
    const auto itself = Property(connection, named->front(), check, XCB_ATOM_WINDOW);
    return itself && !itself->empty() && itself->front() == named->front();
}

// Raises the window to the top of the real stacking order, and this
// program's other shown windows (its messages) above it again, in their order.
void RaiseOverAll(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window) {
    const std::uint32_t mode = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    const auto tree =
        Take<xcb_query_tree_reply_t>(connection, xcb_query_tree(connection, root), xcb_query_tree_reply);
    if (!tree) return;
    const std::vector<xcb_window_t> own = OwnTopLevels(connection);
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (children[i] != window && std::ranges::find(own, children[i]) != own.end())
            xcb_configure_window(connection, children[i], XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    }
}

void SendToRoot(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::ranges::copy(data, message.data.data32);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

}  // namespace

std::optional<WindowManagerView> ViewOf(const QWindow& window) {
    xcb_connection_t* connection = Connection();
    if (!connection) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    const auto [supported, state, fullScreen, above, active, winProtocols, winLayer] =
        Atoms<7>(connection, {"_NET_SUPPORTED", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN",
                              "_NET_WM_STATE_ABOVE", "_NET_ACTIVE_WINDOW", "_WIN_PROTOCOLS", "_WIN_LAYER"});
    const auto geometry = RootGeometry(connection, id, root);
    if (!geometry) return std::nullopt;
    WindowManagerView view;
    view.CoveringWindow = CoveringAt(connection, root, TopLevel(connection, id), *geometry);
    view.Covered = view.CoveringWindow != XCB_WINDOW_NONE;
    if (!WindowManagerRuns(connection, root)) {
        view.NoWindowManager = true;
        return view;
    }
    const auto supportedAtoms = Property(connection, root, supported, XCB_ATOM_ATOM);
    if (!supportedAtoms) return std::nullopt;
    const auto states = Property(connection, id, state, XCB_ATOM_ATOM);
    const auto activeWindow = Property(connection, root, active, XCB_ATOM_WINDOW);

    view.FullScreen = Contains(states, fullScreen);
    view.Above = Contains(states, above);
    view.AboveSupported = Contains(supportedAtoms, above);
    view.LayersOffered = Contains(Property(connection, root, winProtocols, XCB_ATOM_ATOM), winLayer);
    view.Misplaced = view.FullScreen && Misplaced(*geometry, Monitors(connection, root));
    view.ActiveWindow = activeWindow && !activeWindow->empty() ? activeWindow->front() : 0;
    view.Active = view.ActiveWindow == id;
    return view;
}

void Ask(const QWindow& window, WindowManagerRequest request) {
    xcb_connection_t* connection = Connection();
    if (!connection || request == WindowManagerRequest::None) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    const auto [state, fullScreen, above, winLayer] = Atoms<4>(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_ABOVE", "_WIN_LAYER"});
    // _NET_WM_STATE's actions, and the source of the request: an application.
    constexpr std::uint32_t Remove = 0, Add = 1, FromApplication = 1;
    // The GNOME hints' layer above the docks.
    constexpr std::uint32_t AboveDockLayer = 10;
    switch (request) {
        case WindowManagerRequest::Above:
            SendToRoot(connection, root, id, state, {Add, above, 0, FromApplication, 0});
            break;
        case WindowManagerRequest::FullScreenAnew:
            SendToRoot(connection, root, id, state, {Remove, fullScreen, 0, FromApplication, 0});
            // Out of full screen, to its monitor's place, where full screen
            // then lays it out.
            if (const auto geometry = RootGeometry(connection, id, root)) {
                const Rect to = Home(*geometry, Monitors(connection, root)).value_or(*geometry);
                const std::array<std::uint32_t, 4> place{
                    static_cast<std::uint32_t>(to.X), static_cast<std::uint32_t>(to.Y),
                    static_cast<std::uint32_t>(to.Width), static_cast<std::uint32_t>(to.Height)};
                xcb_configure_window(connection, id,
                                     XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                         XCB_CONFIG_WINDOW_HEIGHT,
                                     place.data());
            }
            [[fallthrough]];
        case WindowManagerRequest::FullScreen:
            SendToRoot(connection, root, id, state, {Add, fullScreen, 0, FromApplication, 0});
            break;
        case WindowManagerRequest::LayerAboveDocks:
            SendToRoot(connection, root, id, winLayer, {AboveDockLayer, XCB_CURRENT_TIME, 0, 0, 0});
            break;
        case WindowManagerRequest::Raise: {
            // As ICCCM has a client restack itself: the window manager is
            // asked to raise the window's frame.
            const std::uint32_t mode = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
            break;
        }
        case WindowManagerRequest::RaiseOverAll:
            RaiseOverAll(connection, root, TopLevel(connection, id));
            break;
        case WindowManagerRequest::None:
        case WindowManagerRequest::AboveThenFullScreen:
            break;
    }
    xcb_flush(connection);
}

void TakeKeyboard(QWindow& window) {
    window.requestActivate();
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    if (WindowManagerRuns(connection, RootOf(connection, id))) return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

}  // namespace crossword
