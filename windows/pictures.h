// Decoding of the program's built-in pictures. A picture that cannot be
// decoded comes back as a null QImage, and the window shows nothing there.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace crossword {

// A JFIF picture, decoded by libjpeg, as an opaque 32-bit image.
QImage DecodeJpeg(QByteArrayView data);
// The first frame of a GIF picture, decoded by giflib; pixels of its
// transparent colour become fully transparent.
QImage DecodeGif(QByteArrayView data);

// A picture compiled into the program, by its resource path (":/pictures/…").
QImage BuiltInPicture(const QString& path);

}  // namespace crossword
