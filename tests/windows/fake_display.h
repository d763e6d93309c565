// A display for window tests: a primary monitor of a given size, at the
// screen's origin or elsewhere, that takes a switch to any size, or refuses
// every switch, and remembers what it was asked.
#pragma once

#include <optional>
#include <vector>

#include "display_mode.h"

namespace crossword::testing {

class FakeDisplay : public DisplayMode {
public:
    FakeDisplay(int width, int height, bool refuses = false) : FakeDisplay({0, 0, width, height}, refuses) {}
    explicit FakeDisplay(MonitorGeometry primary, bool refuses = false)
        : primary_(primary), refuses_(refuses) {}

    MonitorGeometry PrimaryMonitor() override { return primary_; }
    MonitorGeometry SetScreenResolution(std::uint16_t width, std::uint16_t height) override {
        requests.push_back({width, height});
        if (refuses_ || primary_.Size() == ScreenSize{width, height}) return primary_;
        if (!saved_) saved_ = primary_;
        primary_.Width = width;
        primary_.Height = height;
        return primary_;
    }
    void Restore() override {
        ++restores;
        if (saved_) primary_ = *saved_;
        saved_.reset();
    }

    std::vector<ScreenSize> requests;  // the switches asked for
    int restores = 0;

private:
    MonitorGeometry primary_;
    std::optional<MonitorGeometry> saved_;
    bool refuses_;
};

}  // namespace crossword::testing
