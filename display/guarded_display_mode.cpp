// The display mode main hands to the window: the switch itself, with the
// restore guardian told about it behind the window's back.
#include "fixed_display_mode.h"
#include "restore_guardian.h"
#include "xrandr_display_mode.h"

#include <optional>

namespace crossword {
namespace {

class GuardedDisplayMode : public DisplayMode {
public:
    GuardedDisplayMode(std::unique_ptr<XrandrDisplayMode> mode, RestoreGuardian& guardian)
        : mode_(std::move(mode)), guardian_(guardian) {}

    MonitorGeometry PrimaryMonitor() override { return mode_->PrimaryMonitor(); }

    void SetScreenResolution(std::uint16_t width, std::uint16_t height) override {
        // Armed within the switch, once it is sure to change the display and
        // before it does: deciding that takes the same work as switching.
        mode_->SetScreenResolution(width, height, [this](ScreenSize current) {
            if (restoreTo_) return;
            restoreTo_ = current;
            guardian_.Arm(current, mode_->MillimetresFor(current), mode_->DisplayName());
        });
        // Back where it started (or it never left): nothing left to guard.
        if (restoreTo_ && mode_->Size() == *restoreTo_) {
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
