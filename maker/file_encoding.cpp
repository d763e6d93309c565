#include "file_encoding.h"

#include <QStringDecoder>

#include "text_encoding.h"
#include "utf8.h"

namespace crossword {

namespace {

// Without a byte-order mark: the zero bytes of Latin letters, digits and
// spaces stand second in little-endian order, first in big-endian.
QStringConverter::Encoding Utf16Order(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return QStringConverter::Utf16LE;
    if (bytes.starts_with("\xFE\xFF")) return QStringConverter::Utf16BE;
    std::size_t even = 0, odd = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0') ++(i % 2 ? odd : even);
    return odd >= even ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

std::optional<ConvertedText> Decoded(QStringDecoder decoder, std::string_view bytes, const char* name) {
    if (!decoder.isValid()) return std::nullopt;
    QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) return std::nullopt;
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);  // the reader takes UTF-8 without it as well
    return ConvertedText{text.toStdString(), QString::fromLatin1(name)};
}

}  // namespace

std::optional<ConvertedText> ConvertToUtf8(std::string_view bytes) {
    if (DetectUtf16(bytes) == TextEncoding::Utf16)
        return Decoded(QStringDecoder(Utf16Order(bytes)), bytes, "UTF-16");
    if (DecodeUtf8(bytes)) return std::nullopt;
    if (GuessNotUtf8(bytes) == TextEncoding::Windows1251)
        return Decoded(QStringDecoder("windows-1251"), bytes, "Windows-1251");
    return std::nullopt;
}

}  // namespace crossword
