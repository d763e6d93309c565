// Decoding of the program's built-in pictures. A picture that cannot be
// decoded comes back as a null QImage, and the window shows nothing there.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <initializer_list>

namespace crossword {

// A JFIF picture, decoded by libjpeg, as an opaque 24-bit image.
QImage DecodeJpeg(QByteArrayView data);
// The first frame of a GIF picture, decoded by giflib; pixels of its
// transparent colour become fully transparent.
QImage DecodeGif(QByteArrayView data);

// A picture compiled into the program, by its resource path (":/pictures/…"):
// JPEG and GIF by the decoders above, PNG by Qt's.
QImage BuiltInPicture(const QString& path);

// Starts decoding these built-in JPEG and GIF pictures, each on a thread of
// its own, so that the work overlaps with whatever this thread does next.
// The next BuiltInPicture of one of them takes that result, waiting for it
// if need be, instead of decoding the picture again; one that got no thread
// (the system has none to spare) is decoded then. Call both from the same
// thread.
void PreloadBuiltInPictures(std::initializer_list<const char*> paths);

}  // namespace crossword
