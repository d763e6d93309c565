// The core's UTF-32 text as Qt strings, and back.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace crossword {

inline QString ToQString(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u32string ToU32(const QString& text) { return text.toStdU32String(); }

}  // namespace crossword
