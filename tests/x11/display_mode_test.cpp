// The display mode against real X servers: the dummy Xorg (which has
// 1024 x 768), Xvfb (which has only 1280 x 1024), Xvfb without RandR, and
// the offscreen platform. Each CTest entry runs the suite for its server.
#include <QGuiApplication>
#include <QScreen>

#include "display_mode.h"
#include "fixed_display_mode.h"
#include "randr_observer.h"
#include "xrandr_display_mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace crossword {
namespace {

using testing::RandrObserver;
using testing::SetModeWithXrandr;

constexpr ScreenSize kStart{1280, 1024};
constexpr ScreenSize kSwitched{1024, 768};

class DummyServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(observer_.Connected());
        ASSERT_TRUE(SetModeWithXrandr("1280x1024"));
        mode_ = OpenDisplayMode();
        ASSERT_NE(dynamic_cast<XrandrDisplayMode*>(mode_.get()), nullptr);
    }
    void TearDown() override { SetModeWithXrandr("1280x1024"); }

    RandrObserver observer_;
    std::unique_ptr<DisplayMode> mode_;
};

TEST_F(DummyServer, SwitchesTo1024x768AndBack) {
    ASSERT_EQ(mode_->Size(), kStart);
    const ScreenSize startMm = RandrObserver::Millimetres();

    EXPECT_EQ(mode_->SetScreenResolution(1024, 768), (MonitorGeometry{0, 0, 1024, 768}));
    EXPECT_EQ(mode_->Size(), kSwitched);  // at once, no event processed
    EXPECT_EQ(observer_.RootSize(), kSwitched);
    EXPECT_EQ(observer_.CurrentModeName(), "1024x768");
    // The same dots per inch, to the millimetre.
    const ScreenSize switchedMm = RandrObserver::Millimetres();
    EXPECT_NEAR(switchedMm.Width, startMm.Width * 1024 / 1280, 1);
    EXPECT_NEAR(switchedMm.Height, startMm.Height * 768 / 1024, 1);

    mode_->Restore();
    EXPECT_EQ(mode_->Size(), kStart);
    EXPECT_EQ(observer_.RootSize(), kStart);
    EXPECT_EQ(observer_.CurrentModeName(), "1280x1024");
    EXPECT_EQ(RandrObserver::Millimetres(), startMm);
}

TEST_F(DummyServer, SizeFollowsAChangeMadeByAnotherClient) {
    ASSERT_TRUE(SetModeWithXrandr("800x600"));
    EXPECT_EQ(mode_->Size(), (ScreenSize{800, 600}));
}

TEST_F(DummyServer, ChangesNothingForAModeItDoesNotHave) {
    const int modes = observer_.ModeCount();
    const auto before = observer_.LastChangeTime();
    observer_.StartCounting();

    mode_->SetScreenResolution(1111, 999);

    EXPECT_EQ(observer_.ChangesCounted(), 0);
    EXPECT_EQ(observer_.LastChangeTime(), before);
    EXPECT_EQ(observer_.ModeCount(), modes);
    EXPECT_EQ(mode_->Size(), kStart);
}

// The restore guardian is armed from the switch's report: what a restore
// would put back, given once just before a switch that changes something
// and never for one that changes nothing, then nothing once it is put back.
// (The server is grabbed while it is given, so the observer cannot look then.)
TEST_F(DummyServer, TellsWhatToRestoreBeforeTheSwitchAndWhenItIsRestored) {
    auto& xrandr = dynamic_cast<XrandrDisplayMode&>(*mode_);
    // Each arming's settings, and nullopt for a disarming.
    struct Recorder : RestoreGuard {
        std::vector<std::optional<randr::Settings>> told;
        void Arm(const randr::Settings& saved, const std::string&) override { told.push_back(saved); }
        void Disarm() override { told.push_back(std::nullopt); }
    } guard;
    auto& told = guard.told;
    xrandr.GuardWith(guard);
    const struct {
        ScreenSize to;
        std::size_t toldSoFar;
        ScreenSize after;
    } steps[] = {
        {kStart, 0, kStart},          // already there
        {kSwitched, 1, kSwitched},    // a switch
        {{1111, 999}, 1, kSwitched},  // no such mode
        {kSwitched, 1, kSwitched},    // there again
    };
    for (const auto& step : steps) {
        const MonitorGeometry left = xrandr.SetScreenResolution(static_cast<std::uint16_t>(step.to.Width),
                                                                static_cast<std::uint16_t>(step.to.Height));
        EXPECT_EQ(told.size(), step.toldSoFar) << step.to.Width << "x" << step.to.Height;
        EXPECT_EQ(observer_.RootSize(), step.after);
        EXPECT_EQ(left.Size(), step.after);
    }
    xrandr.Restore();
    EXPECT_EQ(observer_.RootSize(), kStart);
    xrandr.Restore();  // a second restore has nothing left to put back
    ASSERT_EQ(told.size(), 2u);
    ASSERT_TRUE(told[0]);
    EXPECT_EQ(told[0]->screen, kStart);
    ASSERT_EQ(told[0]->crtcs.size(), 1u);  // the one monitor
    EXPECT_EQ(told[0]->crtcs[0].x, 0);
    EXPECT_FALSE(told[1]);
}

// 1024 x 768 comes at 75 Hz (listed first) and at 60 Hz: the switch keeps
// the rate it finds, or the nearest one.
struct RateCase {
    const char* startMode;
    const char* expectedMode;
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << c.startMode << " -> " << c.expectedMode; }

class KeepsTheRefreshRate : public DummyServer, public ::testing::WithParamInterface<RateCase> {};

TEST_P(KeepsTheRefreshRate, WhenSwitchingTo1024x768) {
    ASSERT_TRUE(SetModeWithXrandr(GetParam().startMode));
    mode_->SetScreenResolution(1024, 768);
    EXPECT_EQ(observer_.CurrentModeName(), GetParam().expectedMode);
    EXPECT_EQ(mode_->Size(), kSwitched);
}

INSTANTIATE_TEST_SUITE_P(DummyServer, KeepsTheRefreshRate,
                         ::testing::Values(RateCase{"1280x1024", "1024x768"},    // 60 Hz
                                           RateCase{"1152x864", "1024x768_75"},  // 75 Hz
                                           RateCase{"800x600", "1024x768"}),     // 60.3 Hz
                         [](const auto& info) { return std::string("From") + info.param.startMode; });

// Already in a 1024 x 768 mode: not a single request changes the display,
// not even a hop to the other refresh rate.
class AlreadyThere : public DummyServer, public ::testing::WithParamInterface<const char*> {};

TEST_P(AlreadyThere, ChangesNothing) {
    ASSERT_TRUE(SetModeWithXrandr(GetParam()));
    const auto before = observer_.LastChangeTime();
    observer_.StartCounting();

    mode_->SetScreenResolution(1024, 768);

    EXPECT_EQ(observer_.ChangesCounted(), 0);
    EXPECT_EQ(observer_.LastChangeTime(), before);
    EXPECT_EQ(observer_.CurrentModeName(), GetParam());

    // The same watch does see a real switch.
    mode_->SetScreenResolution(1280, 1024);
    EXPECT_GT(observer_.ChangesCounted(), 0);
    EXPECT_NE(observer_.LastChangeTime(), before);
}

INSTANTIATE_TEST_SUITE_P(DummyServer, AlreadyThere, ::testing::Values("1024x768", "1024x768_75"),
                         [](const auto& info) { return std::string("In") + info.param; });

// Xvfb has RandR but no 1024 x 768: the switch is refused without a trace.
TEST(RefusingServer, KeepsItsSizeAndModes) {
    RandrObserver observer;
    ASSERT_TRUE(observer.Connected());
    auto mode = OpenDisplayMode();
    ASSERT_NE(dynamic_cast<XrandrDisplayMode*>(mode.get()), nullptr);
    const int modes = observer.ModeCount();
    const auto before = observer.LastChangeTime();

    mode->SetScreenResolution(1024, 768);

    EXPECT_EQ(mode->Size(), kStart);
    EXPECT_EQ(observer.RootSize(), kStart);
    EXPECT_EQ(observer.ModeCount(), modes);
    EXPECT_EQ(observer.LastChangeTime(), before);
    mode->Restore();
    EXPECT_EQ(mode->Size(), kStart);
    EXPECT_EQ(observer.LastChangeTime(), before);
}

TEST(ServerWithoutRandr, GetsTheSwitchThatDoesNothing) {
    auto mode = OpenDisplayMode();
    ASSERT_NE(dynamic_cast<FixedDisplayMode*>(mode.get()), nullptr);
    EXPECT_EQ(mode->Size(), kStart);
    mode->SetScreenResolution(1024, 768);
    RandrObserver observer;
    EXPECT_EQ(observer.RootSize(), kStart);
    EXPECT_EQ(mode->Size(), kStart);
}

TEST(Offscreen, GetsTheSwitchThatDoesNothing) {
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    auto mode = OpenDisplayMode();
    ASSERT_NE(dynamic_cast<FixedDisplayMode*>(mode.get()), nullptr);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const ScreenSize expected{screen.width(), screen.height()};
    EXPECT_EQ(mode->Size(), expected);
    mode->SetScreenResolution(1024, 768);
    EXPECT_EQ(mode->Size(), expected);
}

}  // namespace
}  // namespace crossword
