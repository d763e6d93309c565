// A display for window tests: a primary monitor of a given size, at the
// screen's origin or elsewhere, that takes a switch to any size, or refuses
// every switch, and remembers what it was asked.
#pragma once

#include <vector>

#include "display_mode.h"

namespace crossword::testing {

class FakeDisplay : public DisplayMode {
public:
    FakeDisplay(int width, int height, bool refuses = false) : FakeDisplay({0, 0, width, height}, refuses) {}
    explicit FakeDisplay(MonitorGeometry primary, bool refuses = false)
        : primary_(primary), refuses_(refuses) {}

    MonitorGeometry PrimaryMonitor() override { return primary_; }
    void SetScreenResolution(std::uint16_t width, std::uint16_t height) override {
        requests.push_back({width, height});
        if (refuses_) return;
        primary_.Width = width;
        primary_.Height = height;
    }

    std::vector<ScreenSize> requests;

private:
    MonitorGeometry primary_;
    bool refuses_;
};

}  // namespace crossword::testing
