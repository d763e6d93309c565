// What a screenshot shows, for the shell tests:
//   image_probe FILE --size              its size, as "WxH"
//   image_probe FILE --pixel X Y         the pixel there, as "R G B"
//   image_probe FILE --bounds R G B [X Y W H]
//                                        the box of every pixel of another
//                                        colour, as "LEFT TOP RIGHT BOTTOM"
//                                        (its last pixels), those of the
//                                        rectangle left out; "none" when none
//   image_probe FILE --dark X Y W H      how many pixels of that rectangle
//                                        are dark (each channel below 100)
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

int Number(const char* text) { return std::atoi(text); }

int Usage() {
    std::fprintf(
        stderr, "usage: image_probe FILE --size | --pixel X Y | --bounds R G B [X Y W H] | --dark X Y W H\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) return Usage();
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "image_probe: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string_view command = argv[2];
    if (command == "--size" && argc == 3) {
        std::printf("%dx%d\n", image.width(), image.height());
    } else if (command == "--pixel" && argc == 5) {
        const QRgb pixel = image.pixel(Number(argv[3]), Number(argv[4]));
        std::printf("%d %d %d\n", qRed(pixel), qGreen(pixel), qBlue(pixel));
    } else if (command == "--bounds" && (argc == 6 || argc == 10)) {
        const QRgb colour = qRgb(Number(argv[3]), Number(argv[4]), Number(argv[5]));
        const QRect masked =
            argc == 10 ? QRect(Number(argv[6]), Number(argv[7]), Number(argv[8]), Number(argv[9])) : QRect();
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != colour && !masked.contains(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0)
            std::printf("none\n");
        else
            std::printf("%d %d %d %d\n", left, top, right, bottom);
    } else if (command == "--dark" && argc == 7) {
        const QRect area =
            QRect(Number(argv[3]), Number(argv[4]), Number(argv[5]), Number(argv[6])) & image.rect();
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                dark += qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100;
            }
        std::printf("%d\n", dark);
    } else {
        return Usage();
    }
    return 0;
}
