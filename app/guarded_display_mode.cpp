// The display mode main hands to the window: the switch itself, with the
// restore guardian told about it behind the window's back.
#include "fixed_display_mode.h"
#include "restore_guardian.h"
#include "xrandr_display_mode.h"

#include <optional>

namespace crossword {
namespace {

bool SameSize(ScreenSize a, ScreenSize b) { return a.Width == b.Width && a.Height == b.Height; }

class GuardedDisplayMode : public DisplayMode {
public:
    GuardedDisplayMode(std::unique_ptr<XrandrDisplayMode> mode, RestoreGuardian& guardian)
        : mode_(std::move(mode)), guardian_(guardian) {}

    ScreenSize Size() override { return mode_->Size(); }

    void SetScreenResolution(std::uint16_t width, std::uint16_t height) override {
        if (!restoreTo_ && mode_->WouldChange(width, height)) {
            restoreTo_ = mode_->Size();
            guardian_.Arm(*restoreTo_, mode_->MillimetresFor(*restoreTo_), mode_->DisplayName());
        }
        mode_->SetScreenResolution(width, height);
        // Back where it started (or it never left): nothing left to guard.
        if (restoreTo_ && SameSize(mode_->Size(), *restoreTo_)) {
            guardian_.Disarm();
            restoreTo_.reset();
        }
    }

private:
    std::unique_ptr<XrandrDisplayMode> mode_;
    RestoreGuardian& guardian_;
    std::optional<ScreenSize> restoreTo_;
};

}  // namespace

std::unique_ptr<DisplayMode> OpenGuardedDisplayMode(RestoreGuardian& guardian) {
    if (auto xrandr = XrandrDisplayMode::OpenForApplication()) {
        return std::make_unique<GuardedDisplayMode>(std::move(xrandr), guardian);
    }
    return std::make_unique<FixedDisplayMode>();
}

}  // namespace crossword
