// What the full-screen main window asks its window manager again, decided
// from what the window manager reports of it. Plain C++: the X side is in
// window_manager.h.
#pragma once

#include <cstdint>

namespace crossword {

// The window as the window manager shows it at one moment, and what the
// program itself shows above it.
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
    // No window manager runs (a kiosk session): nobody stacks the windows but
    // the programs themselves.
    bool NoWindowManager = false;
    std::uint32_t CoveringWindow = 0;  // the topmost of the windows that cover it, 0 for none
    bool HasKeyboard = false;          // the program's own activation: the window has the keys
    bool OnTopDropped = false;         // it dropped its on-top flag for a message of its own
    bool ModalMessageOpen = false;     // a modal message of its own is open above it
};

// When the window looks at what the window manager shows of it.
enum class WindowMoment {
    Mapped,             // once, when first mapped and the window manager has applied its states
    Changed,            // after every later change of its states, its place, the stacking, the active window
    ActivationChanged,  // it got the keys, or lost them
};

enum class WindowManagerRequest {
    None,
    AboveThenFullScreen,  // both states again, "above" first
    Above,                // "above" again
    FullScreen,           // full screen again
    FullScreenAnew,       // full screen off and on again, in the primary monitor's place
    LayerAboveDocks,      // the window manager's layer above its panels
    Raise,                // to the top of the stacking order the window manager allows
    // With no window manager: to the top itself, its own messages above it again.
    RaiseOverAll,
};

// The requests of one run of the window. Each kind is asked at most once
// while one window stays active and until the window is activated again, so
// a window manager that keeps undoing a request (or another program that
// fights for the top) is never answered with a loop.
class FullScreenPolicy {
public:
    // What to ask at that moment. Nothing while a message of its own shows
    // above it (the hint, «Готово!»), which takes "above" away for a moment:
    // everything is asked anew afterwards. Losing the keys asks nothing;
    // getting them (the pupil clicked it) lets every request be asked once
    // more. With no window manager, only raising itself is asked, messages
    // or not.
    WindowManagerRequest At(WindowMoment moment, const WindowManagerView& view);

private:
    WindowManagerRequest Mapped(const WindowManagerView& view);
    WindowManagerRequest Changed(const WindowManagerView& view);
    WindowManagerRequest Activated(const WindowManagerView& view);
    void MessageShown();
    WindowManagerRequest Once(WindowManagerRequest request);
    // What another program's window above it calls for without a window manager.
    WindowManagerRequest Unmanaged(const WindowManagerView& view);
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
    std::uint32_t raisedOver_ = 0;  // the window it last raised itself over, with no window manager
};

}  // namespace crossword
