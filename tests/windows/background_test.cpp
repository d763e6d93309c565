// The background picture leaves room for what the window draws on it: the
// buttons stand on plain parchment, the credit line reads on its band, and
// the panels' frames stand off the title and the clue lines.
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "letter_pad.h"
#include "pictures.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

// The window draws the picture at (4, 4).
constexpr QPoint PictureOrigin(4, 4);

QImage Background() { return BuiltInPicture(QStringLiteral(":/pictures/background.jpg")); }

// Relative luminance of an sRGB colour, 0 (black) .. 1 (white).
double Luminance(QRgb rgb) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The contrast ratio of two colours, 1 .. 21.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The darkest pixel of the picture under a rectangle of the window.
double DarkestUnder(const QImage& picture, const QRect& windowArea) {
    double darkest = 1;
    const QRect area = windowArea.translated(-PictureOrigin);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, Luminance(picture.pixel(x, y)));
    return darkest;
}

// Parchment is light; the laurel's leaves and stem, the frame's lines and
// the panels' edges are all far darker.
constexpr double PlainParchment = 0.55;

TEST(Background, ButtonsStandOnPlainParchment) {
    WindowDriver w;
    const QImage picture = Background();
    ASSERT_FALSE(picture.isNull());
    for (const QPushButton* button : {w.form->Button1, w.form->Button2}) {
        SCOPED_TRACE(button->text().toStdString());
        // Room on either side; below, the 2 px down to the frame's gilt line.
        const QRect around = button->geometry().adjusted(-10, -4, 10, 2);
        EXPECT_GE(DarkestUnder(picture, around), PlainParchment);
    }
    // The laurel itself is still there, between the clue panel and the frame.
    EXPECT_LT(DarkestUnder(picture, {380, 692, 240, 20}), 0.2);
}

TEST(Background, TheHintButtonBesideTheLetterPadStandsOnPlainParchment) {
    WindowDriver w;
    w.form->ShowLetterPad();
    const QRect around = w.form->Button1->geometry().adjusted(-10, -4, 10, 2);
    EXPECT_FALSE(around.intersects(w.form->Pad->geometry()));
    EXPECT_GE(DarkestUnder(Background(), around), PlainParchment);
}

TEST(Background, CreditLineReadsAtThreeToOneOnItsBand) {
    WindowDriver w;
    const QImage picture = Background();
    // The form itself, without the margin around it.
    const QImage shown = w.form->grab(w.form->ClientArea->geometry()).toImage();
    const QLabel& label = *w.form->Label1;
    const QRgb text = label.palette().color(QPalette::Disabled, QPalette::Dark).rgb();

    // The designed place of the credit line (its wording is a build setting).
    const QRect place(label.pos(), QSize(308, 16));
    int textPixels = 0, bandPixels = 0;
    double worst = 21;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            if (pixel == text) ++textPixels;
            // The band is where the window shows the picture untouched by the text.
            if (pixel != picture.pixel(QPoint(x, y) - PictureOrigin)) continue;
            ++bandPixels;
            worst = std::min(worst, Contrast(text, pixel));
        }
    EXPECT_GT(textPixels, 20) << "the text is drawn in the label's own grey";
    EXPECT_GT(bandPixels, place.width() * place.height() / 2);
    EXPECT_GE(worst, 3.0);
    ::testing::Test::RecordProperty("credit_line_contrast", QString::number(worst, 'f', 2).toStdString());
    std::cout << "credit line: grey text on its band at " << worst << " : 1 or more\n";
}

struct TextArea {
    const char* name;
    QRect area;      // in the window
    QMargins clear;  // plain panel between it and the frame's inner line, on each side
};

// The title label, and the clue heading and lines as one block. The clue
// panel's top stays where it was, under the figures' step: its line runs
// along the top edge of the heading's label, above the heading's letters.
const TextArea TextAreas[] = {
    {"title", QRect(64, 60, 897, 43), QMargins(2, 2, 2, 2)},
    {"clues", QRect(72, 482, 881, 192), QMargins(2, 0, 2, 2)},
};

TEST(Background, PanelFramesStandOffTheText) {
    const QImage picture = Background();
    for (const auto& [name, area, clear] : TextAreas) {
        SCOPED_TRACE(name);
        const std::pair<const char*, QRect> strips[] = {
            {"left", QRect(area.left() - clear.left(), area.top(), clear.left(), area.height())},
            {"right", QRect(area.right() + 1, area.top(), clear.right(), area.height())},
            {"top", QRect(area.left(), area.top() - clear.top(), area.width(), clear.top())},
            {"bottom", QRect(area.left(), area.bottom() + 1, area.width(), clear.bottom())},
        };
        for (const auto& [side, strip] : strips) {
            if (strip.isEmpty()) continue;
            // The panels' fill is lighter than parchment, their gilt lines much darker.
            EXPECT_GE(DarkestUnder(picture, strip), 0.8) << side;
        }
    }
}

}  // namespace
}  // namespace crossword
