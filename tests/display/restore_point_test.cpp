// The guardian's arming and disarming as the switches change the display
// and the program's own restore puts it back, without a display server.
#include "restore_point.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace crossword {
namespace {

using randr::CrtcSetting;
using randr::Settings;

// What the guard was told, in order: "arm" with the CRTCs it would put
// back (and the display's name), "disarm".
struct RecordingGuard : RestoreGuard {
    std::vector<std::string> told;
    void Arm(const Settings& saved, const std::string& displayName) override {
        std::string crtcs;
        for (const CrtcSetting& c : saved.crtcs)
            crtcs += " " + std::to_string(c.crtc) + "@" + std::to_string(c.x);
        told.push_back("arm" + crtcs + " on " + displayName);
    }
    void Disarm() override { told.push_back("disarm"); }
};

Settings Crtc(randr::Xid crtc, std::int32_t x) {
    return Settings{{1280, 1024}, {338, 270}, {CrtcSetting{crtc, 7, x}}};
}

TEST(RestorePoint, ArmsBeforeEachChangeWithAllThatChangedAndDisarmsOnceRestored) {
    RestorePoint point;
    RecordingGuard guard;
    point.GuardWith(guard, ":0");
    point.Changed(Crtc(61, 0));
    point.Changed(Crtc(62, 1280));
    point.Changed(Crtc(61, 500));  // a CRTC already held keeps its first setting
    ASSERT_TRUE(point.Saved());
    EXPECT_EQ(point.Saved()->crtcs.size(), 2u);
    point.Restored();
    EXPECT_EQ(point.Saved(), nullptr);
    point.Restored();  // nothing left to put back: nothing said
    EXPECT_EQ(guard.told, (std::vector<std::string>{"arm 61@0 on :0", "arm 61@0 62@1280 on :0",
                                                    "arm 61@0 62@1280 on :0", "disarm"}));
}

TEST(RestorePoint, AGuardGivenAfterAChangeIsArmedAtOnceAndNothingChangedNeedsNoGuard) {
    RestorePoint point;
    RecordingGuard late, idle;
    point.Changed(Crtc(61, 0));
    point.GuardWith(late, ":1");
    EXPECT_EQ(late.told, std::vector<std::string>{"arm 61@0 on :1"});

    RestorePoint untouched;
    untouched.GuardWith(idle, ":0");
    untouched.Restored();
    EXPECT_TRUE(idle.told.empty());
}

}  // namespace
}  // namespace crossword
