/*
 * Checks the text form of the maker's settings, mostly by parsing text and comparing the result
 * with expected values. One case formats settings first and expects an equal value back. In the
 * others a bad line leaves its field empty and the lines after it are still read.
 */
#include <gtest/gtest.h>

#include "maker_settings.h"

namespace crossword {
namespace {

TEST(MakerSettings, ReadBackAsWritten) {
    MakerSettings settings;
    settings.window = WindowPlace{-20, 30, 1200, 800, true};
    settings.splitter = {700, 500};
    settings.answersShown = true;
    settings.recentFiles = {"/home/учитель/урок.crossword", "/media/флешка/a b&c.crossword"};
    EXPECT_EQ(ParseMakerSettings(FormatMakerSettings(settings)), settings);
    EXPECT_EQ(ParseMakerSettings(""), MakerSettings{});
}

TEST(MakerSettings, WhatIsNotTheMakersOwnIsPassedOver) {
    struct Case {
        const char* text;
        std::optional<WindowPlace> window;
        std::vector<int> splitter;
    };
    // The accepted windows have four numbers; three, five, a zero width or a number as large as
    // 99999999999 leave none. A splitter of three numbers, or of one and a comma, is dropped too.
    // maximized=1 ahead of its window line has no effect.
    const Case cases[] = {
        {"window=1,2,300,400\r\nmaximized=1\r\n", WindowPlace{1, 2, 300, 400, true}, {}},
        {"window=1,2,0,400\n", std::nullopt, {}},
        {"window=1,2,300\n", std::nullopt, {}},
        {"window=1,2,300,400,5\n", std::nullopt, {}},
        {"window=1,2,99999999999,400\n", std::nullopt, {}},
        {"window=x,2,300,400\nsplitter=1,2,3\n", std::nullopt, {}},
        {"maximized=1\nwindow=1,2,3,4\n", WindowPlace{1, 2, 3, 4, false}, {}},
        {"[window]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb)\nsplitter=10,20\n", std::nullopt, {10, 20}},
        {"splitter=10,\n", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const auto settings = ParseMakerSettings(c.text);
        EXPECT_EQ(settings.window, c.window) << c.text;
        EXPECT_EQ(settings.splitter, c.splitter) << c.text;
    }
}

TEST(MakerSettings, KeepsAtMostEightRecentFilesEachOnce) {
    std::string text;
    // The names run from /f0 to /f11 over and over; the first eight different ones stay, in file
    // order.
    for (int i = 0; i < 20000; ++i) text += "recent=/f" + std::to_string(i % 12) + "\n";
    const auto settings = ParseMakerSettings(text);
    EXPECT_EQ(settings.recentFiles,
              (std::vector<std::string>{"/f0", "/f1", "/f2", "/f3", "/f4", "/f5", "/f6", "/f7"}));

    MakerSettings added = settings;
    AddRecentFile(added, "/f5");
    // /f5 moved to the front without a second copy, so the list is still eight long and /new
    // pushes out the last, /f7.
    AddRecentFile(added, "/new");
    EXPECT_EQ(added.recentFiles,
              (std::vector<std::string>{"/new", "/f5", "/f0", "/f1", "/f2", "/f3", "/f4", "/f6"}));
}

TEST(MakerSettings, APathThatWouldBreakItsLineIsNotWritten) {
    MakerSettings settings;
    // Written as it stands, this path would read back as a file /a and a window line.
    settings.recentFiles = {"/a\nwindow=0,0,9,9", "/b"};
    const auto read = ParseMakerSettings(FormatMakerSettings(settings));
    EXPECT_EQ(read.recentFiles, std::vector<std::string>{"/b"});
    EXPECT_EQ(read.window, std::nullopt);
}

}  // namespace
}  // namespace crossword
