// The restore against the dummy X server, given settings it refuses: the X
// errors are taken where they arise, never by Xlib's handler (whose default
// ends the process), and each refusal is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "randr_switch.h"  // Xlib after gtest: its macros break gtest's headers

namespace crossword::randr {
namespace {

TEST(DummyServerRestore, SurvivesSettingsTheServerRefusesAndNamesThem) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(Available(display));
    const auto before = Read(display);
    ASSERT_TRUE(before);
    const CrtcSetting* primary = PrimaryCrtc(*before);
    ASSERT_NE(primary, nullptr);

    // The primary far right, beyond the largest screen the server takes:
    // both the screen that would hold it and the CRTC itself are refused.
    Settings saved{before->current.screen, before->current.millimetres, {*primary}};
    saved.crtcs[0].x = 32000;
    const std::vector<std::string> problems = Restore(display, saved);

    const auto refused = std::count_if(problems.begin(), problems.end(), [](const std::string& problem) {
        return problem.find("не принял") != std::string::npos;
    });
    EXPECT_EQ(refused, 2) << ::testing::PrintToString(problems);
    // The connection still works, and the display is as it was.
    const auto after = Read(display);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->current, before->current);
    XCloseDisplay(display);
}

}  // namespace
}  // namespace crossword::randr
