#include "full_screen_policy.h"

namespace crossword {

namespace {

unsigned Bit(WindowManagerRequest request) { return 1u << static_cast<unsigned>(request); }

}  // namespace

WindowManagerRequest FullScreenPolicy::Once(WindowManagerRequest request) {
    if (asked_ & Bit(request)) return WindowManagerRequest::None;
    asked_ |= Bit(request);
    // Full screen goes off and on again: the window manager reports it off
    // for a moment, which is no reason to ask for it.
    if (request == WindowManagerRequest::AboveThenFullScreen ||
        request == WindowManagerRequest::FullScreenAnew)
        asked_ |= Bit(WindowManagerRequest::FullScreen);
    return request;
}

WindowManagerRequest FullScreenPolicy::At(WindowMoment moment, const WindowManagerView& view) {
    if (moment == WindowMoment::ActivationChanged && !view.HasKeyboard) return WindowManagerRequest::None;
    // Nobody to ask: it restacks itself, its messages above it, whatever it shows.
    if (view.NoWindowManager) {
        if (moment == WindowMoment::ActivationChanged) raisedOver_ = 0;
        return Unmanaged(view);
    }
    if (view.OnTopDropped || view.ModalMessageOpen) {
        MessageShown();
        return WindowManagerRequest::None;
    }
    switch (moment) {
        case WindowMoment::Mapped:
            return Mapped(view);
        case WindowMoment::Changed:
            return Changed(view);
        case WindowMoment::ActivationChanged:
            return Activated(view);
    }
    return WindowManagerRequest::None;
}

WindowManagerRequest FullScreenPolicy::Mapped(const WindowManagerView& view) {
    activeWindow_ = view.ActiveWindow;
    asked_ = 0;
    mapping_ = true;
    return Changed(view);
}

WindowManagerRequest FullScreenPolicy::Activated(const WindowManagerView& view) {
    asked_ = 0;
    return Changed(view);
}

void FullScreenPolicy::MessageShown() {
    asked_ = 0;
    mapping_ = false;
}

WindowManagerRequest FullScreenPolicy::Changed(const WindowManagerView& view) {
    if (view.ActiveWindow != activeWindow_) {
        activeWindow_ = view.ActiveWindow;
        asked_ = 0;
        mapping_ = mapping_ && (view.Active || view.ActiveWindow == 0);
    }
    // Asked for "above", the window manager granted it, or took full screen
    // away for it (awesome), which is then asked for once more.
    if (aboveAsked_ && (view.Above || !view.FullScreen)) {
        if (!view.FullScreen) {
            aboveDropped_ = true;
            asked_ &= ~Bit(WindowManagerRequest::FullScreen);
        }
        aboveAsked_ = false;
    }
    // A tiling window manager that gave the screen to another window takes
    // full screen away: the window asks for it again when it is activated,
    // never while another window is.
    if (!view.FullScreen)
        return view.Active ? Once(WindowManagerRequest::FullScreen) : WindowManagerRequest::None;
    const bool aboveLost = view.AboveSupported && !view.Above && !aboveDropped_ && !layerAsked_;
    // A window manager that applied full screen first returns an unfocused
    // full-screen window to the normal layer (xfwm4): asked again, "above"
    // first, it keeps the window above the others.
    if (aboveLost && mapping_) {
        aboveDropped_ = true;
        return Once(WindowManagerRequest::AboveThenFullScreen);
    }
    if (view.Misplaced) return Once(WindowManagerRequest::FullScreenAnew);
    if (!aboveLost) return Covering(view);
    // Dropped when another window was activated (fluxbox moves the window
    // to that window's layer).
    const WindowManagerRequest request = Once(WindowManagerRequest::Above);
    aboveAsked_ = aboveAsked_ || request == WindowManagerRequest::Above;
    return request;
}

WindowManagerRequest FullScreenPolicy::Covering(const WindowManagerView& view) {
    if (!view.AboveSupported || !view.Covered) return WindowManagerRequest::None;
    // Above, yet below the panels: the window manager's "above" layer lies
    // under its docks (IceWM), and its own layers reach above them.
    if (view.LayersOffered) {
        layerAsked_ = true;
        return Once(WindowManagerRequest::LayerAboveDocks);
    }
    // A window manager that never lets the window be "above" (fvwm ignores
    // the request) still raises it when asked.
    return view.Above ? WindowManagerRequest::None : Once(WindowManagerRequest::Raise);
}

// A window mapped after it, or raised, stays above it: it raises itself once
// over each window that comes above it, so that a program that raises
// itself in turn is not fought in a loop.
WindowManagerRequest FullScreenPolicy::Unmanaged(const WindowManagerView& view) {
    if (!view.Covered || view.CoveringWindow == raisedOver_) return WindowManagerRequest::None;
    raisedOver_ = view.CoveringWindow;
    return WindowManagerRequest::RaiseOverAll;
}

}  // namespace crossword
