#include "hand_over.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

TEST(HandOverRequest, EachRequestReadsBackFromItsLine) {
    const HandOverRequest requests[] = {{},           {"Урок"},    {"Кроссворд «Физика»"},
                                        {"<b>x</b>"}, {"  a  b "}, {"front"}};
    for (const auto& request : requests) {
        const std::string line = RequestLine(request);
        SCOPED_TRACE(line);
        EXPECT_TRUE(line.ends_with('\n'));
        EXPECT_EQ(line.find('\n'), line.size() - 1);
        EXPECT_EQ(ParseRequest(line), request);
    }
}

TEST(HandOverRequest, ATitleStaysOneLine) {
    EXPECT_EQ(ParseRequest(RequestLine({"a\nb"})), HandOverRequest{"a b"});
}

TEST(HandOverRequest, LinesThatAreNoRequestAreRefused) {
    const std::string tooLong = "open " + std::string(MaxRequestBytes, 'a') + "\n";
    const std::string withNul("open a\0b\n", 9);
    const std::string_view refused[] = {
        "",        "\n",      "front", "open x",      "open \n",        "open\n", "front \n",
        "Front\n", "raise\n", "ok\n",  "open a\nb\n", "front\nfront\n", tooLong,  withNul};
    for (const auto line : refused) EXPECT_EQ(ParseRequest(line), std::nullopt) << line;
    EXPECT_TRUE(ParseRequest("open " + std::string(MaxRequestBytes - 6, 'a') + "\n"));
}

}  // namespace
}  // namespace crossword
