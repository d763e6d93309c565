#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "design_fit.h"

namespace crossword {
namespace {

TEST(DesignFit, FactorIsTheSmallerRatioSoTheWholeDesignShows) {
    const struct {
        ScreenSize monitor;
        double factor;
    } cases[] = {
        {{1024, 768}, 1.0},       // as designed
        {{1280, 1024}, 1.25},     // 5:4, taller: margins above and below
        {{1920, 1080}, 1.40625},  // 16:9, wider: margins left and right
        {{2048, 1536}, 2.0},      // 4:3, twice as large: no margin
        {{800, 600}, 0.78125},    // smaller than the design: shrunk
        {{1366, 768}, 1.0},       // as high as the design: only wider
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.monitor.Width << "x" << c.monitor.Height);
        EXPECT_DOUBLE_EQ(DesignFitFactor(c.monitor), c.factor);
    }
}

// Only the Wayland outputs are scaled: an X display that keeps its size (it
// has no 1024 x 768 mode, or refuses the switch) and the offscreen platform
// lay the form out on the monitor as they always did.
TEST(DesignFit, LeavesScreensOtherThanWaylandOutputsUnscaled) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const MonitorGeometry monitor{screen.x(), screen.y(), screen.width(), screen.height()};
    EXPECT_EQ(FitDesignToOutput(monitor), std::nullopt);
    EXPECT_EQ(FitDesignToOutput(MonitorGeometry{0, 0, 1280, 1024}), std::nullopt);
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), screen) << "the screen is not scaled";
}

}  // namespace
}  // namespace crossword
