// A display for window tests: a screen of a given size that takes a switch
// to any size, or refuses every switch, and remembers what it was asked.
#pragma once

#include <vector>

#include "display_mode.h"

namespace crossword::testing {

class FakeDisplay : public DisplayMode {
public:
    FakeDisplay(int width, int height, bool refuses = false) : size_{width, height}, refuses_(refuses) {}

    MonitorGeometry PrimaryMonitor() override { return {0, 0, size_.Width, size_.Height}; }
    void SetScreenResolution(std::uint16_t width, std::uint16_t height) override {
        requests.push_back({width, height});
        if (!refuses_) size_ = {width, height};
    }

    std::vector<ScreenSize> requests;

private:
    ScreenSize size_;
    bool refuses_;
};

}  // namespace crossword::testing
