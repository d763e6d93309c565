/*
 * Checks that pictures held as Qt resources decode to the expected size and transparency, and that
 * bad data gives a null image. Whole pictures are requested from BuiltInPicture by path; for
 * damaged ones, Resource fetches the encoded bytes, which are cut or extended and handed straight
 * to DecodeJpeg or DecodeGif. The preloading test compares images taken before
 * PreloadBuiltInPictures with those taken after it.
 */
#include "pictures.h"

#include <QBuffer>
#include <QResource>

#include <gtest/gtest.h>

#include <vector>

#include "qt_printers.h"

namespace crossword {
namespace {

QByteArray Resource(const char* path) { return QResource(QString::fromLatin1(path)).uncompressedData(); }

TEST(Pictures, BuiltInPicturesDecodeToTheirSizes) {
    const QImage background = BuiltInPicture(":/pictures/background.jpg");
    EXPECT_EQ(background.size(), QSize(1012, 756));
    EXPECT_FALSE(background.hasAlphaChannel());
    EXPECT_EQ(qAlpha(background.pixel(500, 300)), 255);
    EXPECT_EQ(BuiltInPicture(":/pictures/dialog.jpg").size(), QSize(150, 150));

    const QImage thumbsUp = BuiltInPicture(":/pictures/thumbsup.gif");
    ASSERT_EQ(thumbsUp.size(), QSize(31, 30));
    int transparent = 0, black = 0;
    for (int y = 0; y < thumbsUp.height(); ++y)
        for (int x = 0; x < thumbsUp.width(); ++x) {
            const QRgb p = thumbsUp.pixel(x, y);
            transparent += qAlpha(p) == 0;
            // The mask drops the alpha byte, so opaque black 0xFF000000 counts here, while
            // 0x00000000 counts only as transparent.
            black += qAlpha(p) != 0 && (p & 0xFFFFFF) == 0;
        }
    EXPECT_EQ(qAlpha(thumbsUp.pixel(0, 0)), 0) << "the black background is left undrawn";
    EXPECT_GT(transparent, 100);
    EXPECT_EQ(black, 0);
}

// Decoded ahead on other threads, a picture is the one decoded on the spot;
// it is taken once, and a later request decodes it anew.
TEST(Pictures, PreloadedPicturesAreTheOnesDecodedOnTheSpot) {
    const char* const paths[] = {":/pictures/background.jpg", ":/pictures/thumbsup.gif",
                                 ":/pictures/dialog.jpg"};
    // Filled before the preload; afterwards these calls could take the preloaded pictures and
    // leave nothing independent to compare with.
    std::vector<QImage> direct;
    for (const char* path : paths) direct.push_back(BuiltInPicture(path));
    // The missing path goes in with the good ones: its failure must not disturb them, and it must
    // still give a null image below.
    PreloadBuiltInPictures({paths[0], paths[1], paths[2], ":/pictures/missing.jpg"});
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < std::size(paths); ++i) {
            const QImage image = BuiltInPicture(paths[i]);
            // Two null images compare equal, so without this check a picture that failed both
            // times would pass.
            ASSERT_FALSE(image.isNull()) << paths[i];
            EXPECT_EQ(image, direct[i]) << paths[i] << " round " << round;
        }
    }
    EXPECT_TRUE(BuiltInPicture(":/pictures/missing.jpg").isNull());
}

TEST(Pictures, TheIconIsDecodedAsPng) {
    const QImage icon = BuiltInPicture(":/pictures/icon.png");
    ASSERT_EQ(icon.size(), QSize(48, 48));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "a transparent corner";
    EXPECT_EQ(qAlpha(icon.pixel(24, 24)), 255) << "an opaque middle";
}

// A damaged picture is left blank; the program goes on.
TEST(Pictures, DamagedPicturesDecodeToNothing) {
    const QByteArray jpeg = Resource(":/pictures/dialog.jpg");
    const QByteArray gif = Resource(":/pictures/thumbsup.gif");
    // The last case keeps up to 600 real bytes and appends 2000 of filler, so decoding fails only
    // after a believable start.
    const std::pair<const char*, QByteArray> jpegs[] = {
        {"empty", {}},
        {"not a picture", "hello, world"},
        {"header only", jpeg.left(20)},
        {"garbage after the header", jpeg.left(600) + QByteArray(2000, '\x55')},
    };
    for (const auto& [name, data] : jpegs) EXPECT_TRUE(DecodeJpeg(data).isNull()) << name;
    // Half a GIF must give no picture at all, not the rows decoded so far.
    const std::pair<const char*, QByteArray> gifs[] = {
        {"empty", {}},
        {"signature only", "GIF89a"},
        {"cut in half", gif.left(gif.size() / 2)},
    };
    for (const auto& [name, data] : gifs) EXPECT_TRUE(DecodeGif(data).isNull()) << name;
    EXPECT_TRUE(BuiltInPicture(":/pictures/missing.jpg").isNull());
}

}  // namespace
}  // namespace crossword
