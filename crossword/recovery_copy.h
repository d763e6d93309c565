// A copy of a crossword's unsaved work, kept by the maker until the work is
// saved or thrown away, so that a crash, a kill or a logout loses at most
// the last few seconds: the file it belongs to, when it was made, and the
// crossword's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crossword {

struct RecoveryCopy {
    std::string file;         // the crossword's file, absolute; empty for one never saved
    std::int64_t madeAt = 0;  // seconds since 1970
    std::string text;         // the crossword file's text, UTF-8
    bool operator==(const RecoveryCopy&) const = default;
};

// A crossword file's limit and a header.
inline constexpr std::size_t MaxRecoveryCopyBytes = (1 << 20) + 8192;

std::string FormatRecoveryCopy(const RecoveryCopy& copy);
// Nothing for a text that is no recovery copy, or one cut short.
std::optional<RecoveryCopy> ParseRecoveryCopy(std::string_view text);

}  // namespace crossword
