/*
 * Opens a second connection to the X display Qt uses, selects events there on the root window and
 * on one window, and reports relevant changes through a single signal. A socket notifier calls
 * Read when the connection has data; Read empties the queue and emits Changed at most once per
 * call. The constructor creates the notifier last, so an early return leaves notifier_ null and
 * Read is never called.
 */
#include "window_manager_events.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "xcb_reply.h"

namespace crossword {
namespace {

// Passing 0 makes the server create a name it does not know yet, so the number still holds if a
// window manager first uses that name later.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto reply = Take<xcb_intern_atom_reply_t>(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        xcb_intern_atom_reply);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

WindowManagerEvents::WindowManagerEvents(const QWindow& window, QObject* parent) : QObject(parent) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return;
    connection_ = xcb_connect(XDisplayString(x11->display()), nullptr);
    // xcb_connect returns an object even when it fails, so connection_ is kept here and the
    // destructor releases it.
    if (xcb_connection_has_error(connection_)) return;
    window_ = static_cast<xcb_window_t>(window.winId());
    state_ = Atom(connection_, "_NET_WM_STATE");
    activeWindow_ = Atom(connection_, "_NET_ACTIVE_WINDOW");
    stacking_ = Atom(connection_, "_NET_CLIENT_LIST_STACKING");
    const auto tree =
        Take<xcb_query_tree_reply_t>(connection_, xcb_query_tree(connection_, window_), xcb_query_tree_reply);
    if (!tree) return;
    // Every window the root holds, for the stacking order and where windows
    // stand; the root's and the window's own properties.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    const std::uint32_t windowEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The server keeps event masks per client, so these replace nothing that Qt selected on the
    // same windows.
    xcb_change_window_attributes(connection_, tree->root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_change_window_attributes(connection_, window_, XCB_CW_EVENT_MASK, &windowEvents);
    // Requests wait in xcb's buffer; without the flush the notifier could wait for events the
    // server was never asked to send.
    xcb_flush(connection_);
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WindowManagerEvents::Read);
}

WindowManagerEvents::~WindowManagerEvents() {
    // The notifier goes while its descriptor is still open; disconnecting closes that descriptor.
    delete notifier_;
    if (connection_) xcb_disconnect(connection_);
}

void WindowManagerEvents::Read() {
    bool changed = false;
    // One read of the socket can queue several events inside xcb, and the notifier does not fire
    // again for those, so the loop runs until the queue is empty.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit marks an event another client sent: a sent ConfigureNotify arrives as 150
        // and is masked to 22.
        switch (event->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                changed = changed || (property->window == window_
                                          ? property->atom == state_
                                          : property->atom == activeWindow_ || property->atom == stacking_);
                break;
            }
            case XCB_CONFIGURE_NOTIFY:
            case XCB_MAP_NOTIFY:
            case XCB_UNMAP_NOTIFY:
                changed = true;
                break;
            default:
                break;
        }
        std::free(event);
    }
    // The display is gone: Qt reports that itself.
    if (xcb_connection_has_error(connection_)) notifier_->setEnabled(false);
    if (changed) emit Changed();
}

}  // namespace crossword
