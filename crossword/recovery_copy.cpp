/*
 * Writes a recovery copy as a text with a short header and reads it back. The header is the Magic
 * line, then the file, made and bytes lines and a blank line; the crossword's text follows
 * unchanged. Parsing takes the lines in that same order, each Take shortening the view for the
 * next.
 */
#include "recovery_copy.h"

#include <charconv>

namespace crossword {

namespace {

constexpr std::string_view Magic = "crossword-recovery 1\n";
constexpr std::string_view FileKey = "file: ";
constexpr std::string_view MadeKey = "made: ";
constexpr std::string_view SizeKey = "bytes: ";

// The next line's value after `key`, taken off the front of `text`.
std::optional<std::string_view> Take(std::string_view& text, std::string_view key) {
    const auto end = text.find('\n');
    // On failure the text is left as it was, so the following Take fails on its own key too.
    if (end == text.npos || !text.starts_with(key)) return std::nullopt;
    const std::string_view value = text.substr(key.size(), end - key.size());
    text.remove_prefix(end + 1);
    return value;
}

template <class Number>
std::optional<Number> NumberOf(std::optional<std::string_view> text) {
    Number n{};
    if (!text) return std::nullopt;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), n);
    // The number must fill the whole value: «12x», an empty value or one out of range gives
    // nothing.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return n;
}

}  // namespace

std::string FormatRecoveryCopy(const RecoveryCopy& copy) {
    std::string file = copy.file;
    if (file.find('\n') != std::string::npos) file.clear();  // no path holds one; kept as a new crossword
    return std::string(Magic) + std::string(FileKey) + file + "\n" + std::string(MadeKey) +
           std::to_string(copy.madeAt) + "\n" + std::string(SizeKey) + std::to_string(copy.text.size()) +
           "\n\n" + copy.text;
}

std::optional<RecoveryCopy> ParseRecoveryCopy(std::string_view text) {
    if (!text.starts_with(Magic)) return std::nullopt;
    text.remove_prefix(Magic.size());
    const auto file = Take(text, FileKey);
    const auto made = NumberOf<std::int64_t>(Take(text, MadeKey));
    // The length says whether the copy is whole.
    const auto size = NumberOf<std::size_t>(Take(text, SizeKey));
    // The newline test comes before the subtraction, so the size is at least 1 there. A remainder
    // of "\nabc" has size 4 and matches a stated 3.
    if (!file || !made || !size || !text.starts_with('\n') || text.size() - 1 != *size) return std::nullopt;
    return RecoveryCopy{std::string(*file), *made, std::string(text.substr(1))};
}

}  // namespace crossword
