#include "page_puzzle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base64.h"
#include "puzzle_file.h"
#include "utf8.h"

namespace crossword {
namespace {

TEST(Base64, EncodesAndDecodesEveryLengthOfTheLastGroup) {
    const struct {
        std::string_view bytes, text;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {std::string_view("\xFF\xFE\x00", 3), "//4A"},
        {"кот", "0LrQvtGC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EncodeBase64(c.bytes), c.text);
        EXPECT_EQ(DecodeBase64(c.text), std::string(c.bytes));
    }
}

TEST(Base64, RefusesWhatIsNotBase64) {
    for (const std::string_view text : {"Zg=", "Zg", "Z===", "Zm9v\n", "Zm 9", "Zg==Zg==", "Z@==", "=Zg="}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DecodeBase64(text), std::nullopt);
    }
}

void ExpectSamePuzzle(const Puzzle& got, const Puzzle& expected) {
    EXPECT_EQ(EncodeUtf8(got.Title), EncodeUtf8(expected.Title));
    EXPECT_EQ(got.KeyColumn, expected.KeyColumn);
    for (int r = 1; r <= RowCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(EncodeUtf8(got.row(r).Answer), EncodeUtf8(expected.row(r).Answer));
        EXPECT_EQ(EncodeUtf8(got.row(r).Clue), EncodeUtf8(expected.row(r).Clue));
        EXPECT_EQ(got.row(r).Offset, expected.row(r).Offset);
    }
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The built-in crossword (its title with two spaces), a board with gaps and
// a row of one letter: whatever the game shows comes back from the page as it was.
TEST(PagePuzzle, UnpacksToTheSameCrosswordAndCredit) {
    const auto page = UnpackPagePuzzle(PackPagePuzzle(BuiltInPuzzle, U"Учитель · 7 «Б»", 12345));
    ASSERT_TRUE(page.has_value());
    ExpectSamePuzzle(page->puzzle(), BuiltInPuzzle);
    EXPECT_EQ(EncodeUtf8(page->Credit()), "Учитель · 7 «Б»");

    for (const char* name : {"gaps", "single-row", "widest"}) {
        SCOPED_TRACE(name);
        const auto file = ParsePuzzleFile(FileText(std::string(BOARDS_DIR) + "/" + name + ".crossword"));
        ASSERT_TRUE(file.Errors.empty());
        const auto unpacked = UnpackPagePuzzle(PackPagePuzzle(file.File.puzzle(), U"", 7));
        ASSERT_TRUE(unpacked.has_value());
        ExpectSamePuzzle(unpacked->puzzle(), file.File.puzzle());
        EXPECT_EQ(unpacked->Credit(), U"");
        // A copy views its own texts.
        const PagePuzzle copy = *unpacked;
        ExpectSamePuzzle(copy.puzzle(), file.File.puzzle());
    }
}

// Not readable at a glance: neither an answer nor its letters' bytes, in
// base64 or not, and another page's key scrambles it otherwise.
TEST(PagePuzzle, AnswersAreNotInThePackedText) {
    const std::string packed = PackPagePuzzle(BuiltInPuzzle, U"", 0xC0FFEE);
    for (const auto& row : BuiltInPuzzle.Rows) {
        const std::string answer = EncodeUtf8(row.Answer);
        EXPECT_EQ(packed.find(answer), std::string::npos) << answer;
        EXPECT_EQ(packed.find(EncodeBase64(answer).substr(0, 8)), std::string::npos) << answer;
        EXPECT_EQ(DecodeBase64(packed)->find(answer), std::string::npos) << answer;
    }
    EXPECT_NE(PackPagePuzzle(BuiltInPuzzle, U"", 1), PackPagePuzzle(BuiltInPuzzle, U"", 2));
    EXPECT_EQ(PackPagePuzzle(BuiltInPuzzle, U"", 0), PackPagePuzzle(BuiltInPuzzle, U"", 0));
}

// A page altered by hand, cut short or of another kind plays nothing.
TEST(PagePuzzle, RefusesDataThatIsNoCrossword) {
    const std::string packed = PackPagePuzzle(BuiltInPuzzle, U"", 99);
    std::string flipped = *DecodeBase64(packed);
    flipped[10] = static_cast<char>(flipped[10] ^ 0x20);
    // The rows' rules: a key cell outside its word, no row at all.
    Puzzle keyOutside = BuiltInPuzzle;
    keyOutside.KeyColumn = 40;
    Puzzle noRows = BuiltInPuzzle;
    for (auto& row : noRows.Rows) row.Answer = U"";
    Puzzle farRow = BuiltInPuzzle;
    farRow.Rows[0].Offset = 1000000;
    farRow.KeyColumn = 1000003;
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not base64", "кроссворд"},
        {"only the key", EncodeBase64("abcd")},
        {"cut short", packed.substr(0, packed.size() / 2 / 4 * 4)},
        {"a byte changed", EncodeBase64(flipped)},
        {"a key cell outside its word", PackPagePuzzle(keyOutside, U"", 3)},
        {"no used row", PackPagePuzzle(noRows, U"", 3)},
        {"a row shifted far beyond any board", PackPagePuzzle(farRow, U"", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(UnpackPagePuzzle(c.text).has_value());
    }
}

}  // namespace
}  // namespace crossword
