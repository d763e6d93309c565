// The lines between the program and its restore guardian.
#include "guardian_protocol.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace crossword::guardian {
namespace {

TEST(GuardianProtocol, ArmLineReadsBackAsSent) {
    for (const std::string name : {":0", ":71.0", "localhost:10.0"}) {
        std::string line = ArmLine({1280, 1024}, {338, 270}, name);
        ASSERT_EQ(line.back(), '\n');
        line.pop_back();
        const auto command = ParseLine(line);
        ASSERT_TRUE(command) << line;
        EXPECT_EQ(command->kind, Command::Kind::Arm);
        EXPECT_EQ(command->size.Width, 1280);
        EXPECT_EQ(command->size.Height, 1024);
        EXPECT_EQ(command->millimetres.Width, 338);
        EXPECT_EQ(command->millimetres.Height, 270);
        EXPECT_EQ(command->displayName, name);
    }
}

TEST(GuardianProtocol, ArmLineMayHaveNoPhysicalSize) {
    const auto command = ParseLine("arm 1024 768 0 0 :0");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->millimetres.Width, 0);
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
         {"", "arm", "arm 1280 1024 338 270", "arm 1280 1024 338 270 ", "arm 1280 1024 :0",
          "arm 0 768 338 270 :0", "arm 1280 0 338 270 :0", "arm -1 768 338 270 :0", "arm 1280 1024 -1 270 :0",
          "arm 1280x1024 338 270 :0", "arm 1280  1024 338 270 :0", "restored now", "Restored", "disarm"}) {
        EXPECT_FALSE(ParseLine(line)) << '"' << line << '"';
    }
}

}  // namespace
}  // namespace crossword::guardian
