// The fonts of the window designs. Sizes are character heights in pixels;
// Arial and Times New Roman resolve through fontconfig to their
// metric-compatible equivalents where they are not installed.
#pragma once

#include <QFont>

namespace crossword {

inline QFont DesignFont(const char* family, int pixelHeight, bool bold = false, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

inline QFont Arial(int pixelHeight, bool bold = false) { return DesignFont("Arial", pixelHeight, bold); }
inline QFont TimesBoldItalic(int pixelHeight) {
    return DesignFont("Times New Roman", pixelHeight, true, true);
}

}  // namespace crossword
