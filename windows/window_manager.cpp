#include "window_manager.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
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

// The atoms asked in one round trip; NONE for a name the server has never
// been told, which then no window carries.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* connection, const std::array<std::string_view, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(names[i].size()), names[i].data());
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
    return atoms && std::ranges::find(*atoms, atom) != atoms->end();
}

}  // namespace

bool AboveDroppedBesideFullScreen(const QWindow& window) {
    // The offscreen platform answers as X11 too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    const auto [supported, state, fullScreen, above] = Atoms<4>(
        connection, {"_NET_SUPPORTED", "_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_ABOVE"});
    if (fullScreen == XCB_ATOM_NONE || above == XCB_ATOM_NONE) return false;
    const auto states = Property(connection, static_cast<xcb_window_t>(window.winId()), state, XCB_ATOM_ATOM);
    return Contains(states, fullScreen) && !Contains(states, above) &&
           Contains(Property(connection, DefaultRootWindow(x11->display()), supported, XCB_ATOM_ATOM), above);
}

}  // namespace crossword
