#include "pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QLocale>
#include <QResource>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <future>
#include <map>
#include <system_error>

#include <dlfcn.h>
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

// libjpeg, loaded for the pictures being decoded and let go after them: the
// game decodes its background at its start and the message's picture when
// the first message opens, and keeps no pages of the decoder in between
// (half a megabyte). Its name is the version of the
// header the program is built with.
static_assert(JPEG_LIB_VERSION == 62, "the library is loaded as libjpeg.so.62");

class JpegLibrary {
public:
    JpegLibrary() : handle_(dlopen("libjpeg.so.62", RTLD_NOW | RTLD_LOCAL)) {
        ok_ = handle_ && Find(std_error, "jpeg_std_error") && Find(create, "jpeg_CreateDecompress") &&
              Find(mem_src, "jpeg_mem_src") && Find(read_header, "jpeg_read_header") &&
              Find(start, "jpeg_start_decompress") && Find(read_scanlines, "jpeg_read_scanlines") &&
              Find(finish, "jpeg_finish_decompress") && Find(destroy, "jpeg_destroy_decompress");
    }
    ~JpegLibrary() {
        if (handle_) dlclose(handle_);
    }
    JpegLibrary(const JpegLibrary&) = delete;
    JpegLibrary& operator=(const JpegLibrary&) = delete;
    bool Loaded() const { return ok_; }

    decltype(&jpeg_std_error) std_error = nullptr;
    decltype(&jpeg_CreateDecompress) create = nullptr;
    decltype(&jpeg_mem_src) mem_src = nullptr;
    decltype(&jpeg_read_header) read_header = nullptr;
    decltype(&jpeg_start_decompress) start = nullptr;
    decltype(&jpeg_read_scanlines) read_scanlines = nullptr;
    decltype(&jpeg_finish_decompress) finish = nullptr;
    decltype(&jpeg_destroy_decompress) destroy = nullptr;

private:
    template <typename Function>
    bool Find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(handle_, name));
        return function != nullptr;
    }

    void* handle_;
    bool ok_ = false;
};

// Everything the decoder touches after setjmp lives outside its frame, so a
// longjmp leaves nothing indeterminate.
struct JpegDecoder {
    explicit JpegDecoder(const JpegLibrary& library) : jpeg(library) {}
    const JpegLibrary& jpeg;
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    QImage image;

    bool Decode(QByteArrayView data) {
        info.err = jpeg.std_error(&errors.pub);
        errors.pub.error_exit = OnJpegError;
        errors.pub.emit_message = OnJpegMessage;
        if (setjmp(errors.escape)) return false;
        jpeg.create(&info, JPEG_LIB_VERSION, sizeof(info));
        jpeg.mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                     static_cast<unsigned long>(data.size()));
        jpeg.read_header(&info, TRUE);
        // Straight into Qt's 24-bit layout (R, G, B in memory): no conversion
        // pass afterwards, and a quarter less memory than 32 bits for the
        // background, which the window keeps. Drawing converts it exactly.
        info.out_color_space = JCS_RGB;
        jpeg.start(&info);
        if (info.output_components != 3) return false;
        image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                       QImage::Format_RGB888);
        if (image.isNull()) return false;
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
            jpeg.read_scanlines(&info, &row, 1);
        }
        jpeg.finish(&info);
        return true;
    }

    ~JpegDecoder() { jpeg.destroy(&info); }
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
    const JpegLibrary library;  // outlives the decoder
    if (!library.Loaded()) return {};
    JpegDecoder decoder(library);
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

namespace {

bool IsGif(const QString& path) { return path.endsWith(QLatin1String(".gif")); }
bool IsPng(const QString& path) { return path.endsWith(QLatin1String(".png")); }

// By Qt's own PNG decoder alone: left to detect the format, Qt would load
// every image-format plugin first to ask whether it reads PNG.
QImage DecodePng(QByteArray data) {
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Safe on any thread for JPEG and GIF: no QObject, and the resources carry
// no language, so the lookup needs no system locale.
QImage DecodeBuiltInPicture(const QString& path) {
    const QResource resource(path, QLocale::c());
    if (!resource.isValid()) return {};
    const QByteArray data = resource.uncompressedData();
    if (IsPng(path)) return DecodePng(data);
    return IsGif(path) ? DecodeGif(data) : DecodeJpeg(data);
}

// Pictures being decoded on other threads, until they are taken.
std::map<QString, std::future<QImage>>& Preloaded() {
    static std::map<QString, std::future<QImage>> pictures;
    return pictures;
}

}  // namespace

QImage BuiltInPicture(const QString& path) {
    auto& preloaded = Preloaded();
    if (const auto found = preloaded.find(path); found != preloaded.end()) {
        QImage image = found->second.get();
        preloaded.erase(found);
        return image;
    }
    return DecodeBuiltInPicture(path);
}

void PreloadBuiltInPictures(std::initializer_list<const char*> paths) {
    for (const char* name : paths) {
        QString path = QString::fromUtf8(name);
        if (IsPng(path) || Preloaded().count(path)) continue;  // Qt's PNG decoder stays on this thread
        try {
            Preloaded().emplace(path, std::async(std::launch::async, DecodeBuiltInPicture, path));
        } catch (const std::system_error&) {
            return;  // no thread to spare: the pictures are decoded when first shown
        }
    }
}

}  // namespace crossword
