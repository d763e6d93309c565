// Where nothing switches the display to 1024 × 768 because the window system
// owns the outputs (Wayland, natively or through Xwayland), the 96-dpi design
// is drawn scaled to fill the output instead, its aspect kept, centred.
#pragma once

#include <optional>

#include "monitor_geometry.h"

namespace crossword {

// How much larger than the 1024 × 768 design a monitor of that size shows
// it whole: the smaller of the two ratios, so that the aspect is kept.
double DesignFitFactor(ScreenSize monitor);

// On Wayland and on Xwayland, scales the program's windows on that monitor's
// screen by DesignFitFactor and returns the monitor as the windows then see
// it, in scaled pixels. nullopt elsewhere, and at exactly 1024 × 768, where
// nothing is scaled. Call once the display session holds the monitor and
// before the windows exist.
std::optional<MonitorGeometry> FitDesignToOutput(const MonitorGeometry& monitor);

}  // namespace crossword
