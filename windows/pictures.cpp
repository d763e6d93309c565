#include "pictures.h"

#include <QResource>
#include <QSysInfo>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <gif_lib.h>
#include <jpeglib.h>

namespace crossword {

namespace {

// libjpeg's default error handler calls exit(); this one jumps back to the
// decoder, which gives up on the picture.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf escape;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->escape, 1);
}

// A warning means damaged data (a truncated or corrupt picture): it is not
// shown half-decoded, but treated like an error.
void OnJpegMessage(j_common_ptr info, int level) {
    if (level < 0) OnJpegError(info);
}

// Everything the decoder touches after setjmp lives outside its frame, so a
// longjmp leaves nothing indeterminate.
struct JpegDecoder {
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    QImage image;

    bool Decode(QByteArrayView data) {
        info.err = jpeg_std_error(&errors.pub);
        errors.pub.error_exit = OnJpegError;
        errors.pub.emit_message = OnJpegMessage;
        if (setjmp(errors.escape)) return false;
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                     static_cast<unsigned long>(data.size()));
        jpeg_read_header(&info, TRUE);
        // Straight into Qt's 32-bit layout (0xffRRGGBB, so B, G, R, X in memory
        // on a little-endian machine): no conversion pass afterwards.
        info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        jpeg_start_decompress(&info);
        if (info.output_components != 4) return false;
        image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                       QImage::Format_RGB32);
        if (image.isNull()) return false;
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    }

    ~JpegDecoder() { jpeg_destroy_decompress(&info); }
};

struct GifSource {
    QByteArrayView data;
    qsizetype position = 0;
};

int ReadGifBytes(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    const auto count = std::min<qsizetype>(wanted, source->data.size() - source->position);
    if (count <= 0) return 0;
    std::memcpy(buffer, source->data.data() + source->position, static_cast<std::size_t>(count));
    source->position += count;
    return static_cast<int>(count);
}

}  // namespace

QImage DecodeJpeg(QByteArrayView data) {
    if (data.isEmpty()) return {};
    JpegDecoder decoder;
    if (!decoder.Decode(data)) return {};
    return decoder.image;
}

QImage DecodeGif(QByteArrayView data) {
    GifSource source{data};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadGifBytes, &error);
    if (!gif) return {};
    QImage image;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage& frame = gif->SavedImages[0];
        const ColorMapObject* colours = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, 0, &control);
        const int left = frame.ImageDesc.Left, top = frame.ImageDesc.Top;
        const int width = frame.ImageDesc.Width, height = frame.ImageDesc.Height;
        if (colours && gif->SWidth > 0 && gif->SHeight > 0 && left + width <= gif->SWidth &&
            top + height <= gif->SHeight) {
            image = QImage(gif->SWidth, gif->SHeight, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            for (int y = 0; y < height; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(top + y)) + left;
                for (int x = 0; x < width; ++x) {
                    const int index = frame.RasterBits[y * width + x];
                    if (index == control.TransparentColor || index >= colours->ColorCount) continue;
                    const GifColorType c = colours->Colors[index];
                    line[x] = qRgb(c.Red, c.Green, c.Blue);
                }
            }
        }
    }
    DGifCloseFile(gif, &error);
    return image;
}

QImage BuiltInPicture(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return {};
    const QByteArray data = resource.uncompressedData();
    return path.endsWith(QLatin1String(".gif")) ? DecodeGif(data) : DecodeJpeg(data);
}

}  // namespace crossword
