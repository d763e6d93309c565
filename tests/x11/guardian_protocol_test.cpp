// The lines between the program and its restore guardian.
#include "guardian_protocol.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace crossword::guardian {
namespace {

using randr::CrtcSetting;
using randr::Settings;

TEST(GuardianProtocol, ArmLineReadsBackAsSent) {
    const Settings cases[] = {
        {{1280, 1024}, {338, 270}, {}},
        {{1280, 1024}, {338, 270}, {{0x3f, 0x5e, 0, 0, randr::kRotate0, {0x40}}}},
        // A clone on two CRTCs, one of them showing two outputs; a position
        // left of the origin; a turned monitor; a CRTC that was off.
        {{2560, 1024},
         {677, 271},
         {{0x3f, 0x5e, 1280, 0, randr::kRotate90, {0x40, 0x41}},
          {0x42, 0x5e, -16, 32767, randr::kRotate270, {0x43}},
          {0x44, 0, 0, 0, randr::kRotate0, {}}}},
    };
    for (const std::string name : {":0", ":71.0", "localhost:10.0"}) {
        for (const Settings& saved : cases) {
            std::string line = ArmLine(saved, name);
            ASSERT_EQ(line.back(), '\n');
            line.pop_back();
            const auto command = ParseLine(line);
            ASSERT_TRUE(command) << line;
            EXPECT_EQ(command->kind, Command::Kind::Arm);
            EXPECT_EQ(command->saved, saved) << line;
            EXPECT_EQ(command->displayName, name);
        }
    }
}

TEST(GuardianProtocol, ArmLineMayHaveNoPhysicalSize) {
    const auto command = ParseLine("arm 1024 768 0 0 0 :0");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->saved.millimetres, (ScreenSize{0, 0}));
    EXPECT_EQ(command->displayName, ":0");
}

TEST(GuardianProtocol, RestoredLineReadsBackAsSent) {
    std::string line = RestoredLine();
    line.pop_back();
    const auto command = ParseLine(line);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->kind, Command::Kind::Restored);
}

TEST(GuardianProtocol, RefusesAnythingElse) {
    for (const char* line :
         {"", "arm", "arm 1280 1024 338 270", "arm 1280 1024 338 270 0", "arm 1280 1024 338 270 0 ",
          "arm 1280 1024 :0", "arm 0 768 338 270 0 :0", "arm 1280 0 338 270 0 :0", "arm -1 768 338 270 0 :0",
          "arm 1280 1024 -1 270 0 :0", "arm 1280x1024 338 270 0 :0", "arm 1280  1024 338 270 0 :0",
          // CRTCs: fewer than counted, outputs fewer than counted, no CRTC
          // id, no rotation, a position beyond 16 bits, a negative mode.
          "arm 1280 1024 338 270 2 63 94 0 0 1 1 64 :0", "arm 1280 1024 338 270 1 63 94 0 0 1 2 64 :0",
          "arm 1280 1024 338 270 1 0 94 0 0 1 1 64 :0", "arm 1280 1024 338 270 1 63 94 0 0 0 1 64 :0",
          "arm 1280 1024 338 270 1 63 94 40000 0 1 1 64 :0", "arm 1280 1024 338 270 1 63 -94 0 0 1 1 64 :0",
          "arm 1280 1024 338 270 99999999999 :0", "restored now", "Restored", "disarm"}) {
        EXPECT_FALSE(ParseLine(line)) << '"' << line << '"';
    }
}

}  // namespace
}  // namespace crossword::guardian
