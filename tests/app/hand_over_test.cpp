/*
 * Checks the one-line text form of a hand-over request in both directions. RequestLine() turns a
 * request into a line and ParseRequest() reads it back, so the first two tests compare a request
 * with its own round trip. The last feeds hand-written lines to the parser alone and expects
 * nothing from them, save for one of the greatest length allowed.
 */
#include "hand_over.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

// Each helper fills one of the two optional fields and leaves the other empty.
HandOverRequest Opening(std::string title) { return {std::move(title), std::nullopt}; }
HandOverRequest Mistakes(std::string text) { return {std::nullopt, std::move(text)}; }

TEST(HandOverRequest, EachRequestReadsBackFromItsLine) {
    const HandOverRequest requests[] = {
        {},
        Opening("Урок"),
        Opening("Кроссворд «Физика»"),
        Opening("<b>x</b>"),
        Opening("  a  b "),
        Opening("front"),
        Mistakes("Кроссворд из файла «a.crossword» не открыт: в файле ошибки.\n\na.crossword:2: нет «|»\n"),
        Mistakes("a\\nb \\\\ c\\"),  // backslashes of its own come back as they were
        Mistakes("\n\n"),
    };
    for (const auto& request : requests) {
        const std::string line = RequestLine(request);
        SCOPED_TRACE(line);
        EXPECT_TRUE(line.ends_with('\n'));
        // The first newline is also the last character, so the newlines inside a text must have
        // been escaped.
        EXPECT_EQ(line.find('\n'), line.size() - 1);
        EXPECT_EQ(ParseRequest(line), request);
    }
}

TEST(HandOverRequest, ATitleStaysOneLine) {
    // Unlike the text of mistakes, a title does not get its newline back: it is read as a blank.
    EXPECT_EQ(ParseRequest(RequestLine(Opening("a\nb"))), Opening("a b"));
}

TEST(HandOverRequest, LinesThatAreNoRequestAreRefused) {
    const std::string tooLong = "open " + std::string(MaxRequestBytes, 'a') + "\n";
    // The length is given because a plain literal would end at the NUL: "open a", the NUL, "b" and
    // the newline make 9 bytes.
    const std::string withNul("open a\0b\n", 9);
    // Among these are lines without their newline, with an empty text, with a second line, in the
    // wrong case, and with a backslash that starts no known escape.
    const std::string_view refused[] = {"",
                                        "\n",
                                        "front",
                                        "open x",
                                        "open \n",
                                        "open\n",
                                        "front \n",
                                        "Front\n",
                                        "raise\n",
                                        "ok\n",
                                        "open a\nb\n",
                                        "front\nfront\n",
                                        tooLong,
                                        withNul,
                                        "mistakes \n",
                                        "mistakes a\\x\n",
                                        "mistakes a\\\n"};
    for (const auto line : refused) EXPECT_EQ(ParseRequest(line), std::nullopt) << line;
    // Five bytes of "open ", MaxRequestBytes - 6 letters and the newline make exactly
    // MaxRequestBytes, the longest line accepted. The refused tooLong is six bytes over.
    EXPECT_TRUE(ParseRequest("open " + std::string(MaxRequestBytes - 6, 'a') + "\n"));
}

}  // namespace
}  // namespace crossword
