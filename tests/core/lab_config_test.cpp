/*
 * Checks how the lab's configuration text yields a results folder with a list of problems, and
 * which paths are searched for it, in order.
 */
#include "lab_config.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

// A line with a relative path or a control character is reported and skipped, so the value from an
// earlier line stays. An empty value is a setting of its own, "", and replaces the earlier one; no
// value at all is nullopt. Bytes that are not UTF-8 drop the whole file.
TEST(LabConfig, TheLastGoodResultsLineCounts) {
    const struct {
        std::string text;
        std::optional<std::string> folder;
        std::vector<std::string> problems;
    } cases[] = {
        {"", std::nullopt, {}},
        {"results=/srv/lab/results\n", "/srv/lab/results", {}},
        {"# the lab's share\r\n  results = /mnt/класс 5/  \r\n", "/mnt/класс 5/", {}},
        {"[lab]\nresults=/a\nresults=/b\nother=1\n", "/b", {}},
        {"results=/a\nresults=\n", "", {}},
        {"results=share/results\n",
         std::nullopt,
         {"lab.conf, строка 1: папка для результатов — не полный путь, строка пропущена"}},
        {"results=/a\nresults=/b\x1b[2J\n", "/a", {"lab.conf, строка 2: управляющий знак, строка пропущена"}},
        {"results=/\xff\n", std::nullopt, {"lab.conf: это не текст в UTF-8, файл пропущен"}},
        {"resultsfolder=/a\n#results=/b\nresults\n", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const LabConfig config = ParseLabConfig(c.text);
        EXPECT_EQ(config.ResultsFolder, c.folder) << c.text;
        EXPECT_EQ(config.Problems, c.problems) << c.text;
    }
}

TEST(LabConfig, TheUsersFolderFirstThenTheSystemsAsXdgSays) {
    using Paths = std::vector<std::string>;
    EXPECT_EQ(
        LabConfigPaths(nullptr, "/home/ученик", nullptr),
        (Paths{"/home/ученик/.config/crossword-zelmarit/lab.conf", "/etc/xdg/crossword-zelmarit/lab.conf"}));
    // Entries that are relative or empty are passed over, and a trailing slash is not doubled. A
    // relative user folder falls back to .config in the home folder, and an empty system list to
    // /etc/xdg.
    EXPECT_EQ(LabConfigPaths("/cfg/", "/home/u", "/etc/xdg/xdg-xfce:relative::/opt/etc/"),
              (Paths{"/cfg/crossword-zelmarit/lab.conf", "/etc/xdg/xdg-xfce/crossword-zelmarit/lab.conf",
                     "/opt/etc/crossword-zelmarit/lab.conf"}));
    EXPECT_EQ(LabConfigPaths("relative", "/home/u", ""),
              (Paths{"/home/u/.config/crossword-zelmarit/lab.conf", "/etc/xdg/crossword-zelmarit/lab.conf"}));
    EXPECT_EQ(LabConfigPaths(nullptr, nullptr, nullptr), (Paths{"/etc/xdg/crossword-zelmarit/lab.conf"}));
}

}  // namespace
}  // namespace crossword
