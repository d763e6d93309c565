#include "display_key.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

struct Spelling {
    const char* display;
    const char* key;
};

class DisplayKeyOf : public ::testing::TestWithParam<Spelling> {};

TEST_P(DisplayKeyOf, IsTheLocalServersNumberOrTheNameItself) {
    EXPECT_EQ(CanonicalXDisplay(GetParam().display), GetParam().key);
}

void PrintTo(const Spelling& s, std::ostream* out) { *out << '"' << s.display << '"'; }

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayKeyOf,
    ::testing::Values(
        // One local server, however it is spelt.
        Spelling{":5", ":5"}, Spelling{":5.0", ":5"}, Spelling{":5.1", ":5"}, Spelling{"unix:5", ":5"},
        Spelling{"unix:5.0", ":5"}, Spelling{"unix/:5", ":5"}, Spelling{"unix/unix:5.0", ":5"},
        Spelling{"unix/host:5", ":5"}, Spelling{":05", ":5"}, Spelling{":0", ":0"}, Spelling{":140", ":140"},
        // Over TCP, or another transport: not the local server's socket.
        Spelling{"localhost:5", "localhost:5"}, Spelling{"localhost:5.0", "localhost:5"},
        Spelling{"school-pc:10.0", "school-pc:10"}, Spelling{"tcp/localhost:5", "tcp/localhost:5"},
        Spelling{"inet/:5", "inet/:5"}, Spelling{"[::1]:5.0", "[::1]:5"},
        // Not a display Xlib reads: the text, less what follows its last dot after the colon.
        Spelling{"", ""}, Spelling{"5", "5"}, Spelling{":", ":"}, Spelling{":x", ":x"}, Spelling{":5.", ":5"},
        Spelling{":5.0.1", ":5.0"}, Spelling{":-5", ":-5"},
        Spelling{"/tmp/.X11-unix/X5", "/tmp/.X11-unix/X5"}));

}  // namespace
}  // namespace crossword
