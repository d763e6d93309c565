// What the full-screen main window asks its window manager again, decided
// from what the window manager reports of it. Plain C++: the X side is in
// window_manager.h.
#pragma once

#include <cstdint>

namespace crossword {

// The window as the window manager shows it at one moment.
struct WindowManagerView {
    bool FullScreen = false;      // its state names full screen
    bool Above = false;           // its state names "above"
    bool AboveSupported = false;  // the window manager says it supports "above"
    bool LayersOffered = false;   // ... and takes requests for a layer of its own (_WIN_LAYER)
    // Full screen off the primary monitor's place: shifted on it, or covering
    // another monitor.
    bool Misplaced = false;
    bool Covered = false;            // another program's window stands above it on its monitor
    std::uint32_t ActiveWindow = 0;  // the window manager's active window, 0 for none
    bool Active = false;             // ... which is this window
};

enum class WindowManagerRequest {
    None,
    AboveThenFullScreen,  // both states again, "above" first
    Above,                // "above" again
    FullScreen,           // full screen again
    FullScreenAnew,       // full screen off and on again, in the primary monitor's place
    LayerAboveDocks,      // the window manager's layer above its panels
    Raise,                // to the top of the stacking order the window manager allows
};

// The requests of one run of the window. Each kind is asked at most once
// while one window stays active and until the window is activated again, so
// a window manager that keeps undoing a request (or another program that
// fights for the top) is never answered with a loop.
class FullScreenPolicy {
public:
    // Once, when the window is first mapped and the window manager has
    // applied the states it was mapped with, in its own order.
    WindowManagerRequest Mapped(const WindowManagerView& view);
    // After every later change of its states, its place, the stacking or
    // the active window.
    WindowManagerRequest Changed(const WindowManagerView& view);
    // When it has the keyboard again (the pupil clicked it): every request
    // may be asked once more.
    WindowManagerRequest Activated(const WindowManagerView& view);
    // While it shows a message above itself, which takes "above" away for a
    // moment: it asks nothing then, and everything anew afterwards.
    void MessageShown();

private:
    WindowManagerRequest Once(WindowManagerRequest request);
    // What another program's window above it calls for.
    WindowManagerRequest Covering(const WindowManagerView& view);

    std::uint32_t activeWindow_ = 0;  // the active window of the requests asked so far
    unsigned asked_ = 0;              // bit set of the requests asked under it
    bool mapping_ = false;            // mapped, and no other window activated yet
    bool aboveAsked_ = false;         // "above" asked, the window manager's answer not seen yet
    // The window manager names no window both full screen and "above": it
    // dropped "above" as it mapped the window, or full screen when asked for
    // "above". "Above" is not asked again.
    bool aboveDropped_ = false;
    // The window stays above in the window manager's own layer, which it
    // reports without "above".
    bool layerAsked_ = false;
};

}  // namespace crossword
