// Replies of XCB requests, owned and freed, with their errors dropped.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace crossword {

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The reply to a request, or nullptr on an error, which is dropped here
// rather than left for Xlib's handler (whose default ends the process).
template <typename T, typename Cookie, typename GetReply>
Reply<T> Take(xcb_connection_t* connection, Cookie cookie, GetReply getReply) {
    xcb_generic_error_t* error = nullptr;
    Reply<T> reply(getReply(connection, cookie, &error));
    std::free(error);
    return reply;
}

}  // namespace crossword
