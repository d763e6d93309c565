// A display whose resolution the program cannot switch (offscreen, Wayland,
// an X server without RandR): it only tells the primary screen's size.
#pragma once

#include "display_mode.h"

namespace crossword {

class FixedDisplayMode : public DisplayMode {
public:
    ScreenSize Size() override;
    void SetScreenResolution(std::uint16_t width, std::uint16_t height) override;
};

}  // namespace crossword
