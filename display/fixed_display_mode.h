// A display whose resolution the program cannot switch (offscreen, Wayland,
// an X server without RandR): it only tells where the primary screen is.
#pragma once

#include "display_mode.h"

namespace crossword {

class FixedDisplayMode : public DisplayMode {
public:
    MonitorGeometry PrimaryMonitor() override;
    MonitorGeometry SetScreenResolution(std::uint16_t width, std::uint16_t height) override;
    void Restore() override {}
};

}  // namespace crossword
