// The size of a screen and the place of a monitor on it: plain values the
// windows lay themselves out by, apart from the switch that changes them.
#pragma once

#include <cstdint>

namespace crossword {

struct ScreenSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    bool operator==(const ScreenSize&) const = default;
};

// A monitor's rectangle on the screen (the root window), in pixels.
struct MonitorGeometry {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    ScreenSize Size() const { return {Width, Height}; }
    bool operator==(const MonitorGeometry&) const = default;
};

}  // namespace crossword
