#include "guardian_protocol.h"

#include <charconv>

namespace crossword::guardian {
namespace {

constexpr std::string_view kArm = "arm ";
constexpr std::string_view kRestored = "restored";

// Reads a number (positive, or also 0 when allowed) and the one space after
// it off the front of text.
std::optional<std::int32_t> TakeNumber(std::string_view& text, std::int32_t least) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value < least || end == text.data() + text.size() || *end != ' ') {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return value;
}

}  // namespace

std::string ArmLine(ScreenSize size, ScreenSize millimetres, const std::string& displayName) {
    std::string line(kArm);
    for (std::int32_t number : {size.Width, size.Height, millimetres.Width, millimetres.Height}) {
        line += std::to_string(number) + ' ';
    }
    return line + displayName + '\n';
}

std::string RestoredLine() { return std::string(kRestored) + '\n'; }

std::optional<Command> ParseLine(std::string_view line) {
    if (line == kRestored) return Command{};
    if (!line.starts_with(kArm)) return std::nullopt;
    line.remove_prefix(kArm.size());
    const auto width = TakeNumber(line, 1);
    const auto height = width ? TakeNumber(line, 1) : std::nullopt;
    // A server may not know its physical size: 0 millimetres.
    const auto widthMm = height ? TakeNumber(line, 0) : std::nullopt;
    const auto heightMm = widthMm ? TakeNumber(line, 0) : std::nullopt;
    if (!heightMm || line.empty()) return std::nullopt;
    return Command{Command::Kind::Arm, {*width, *height}, {*widthMm, *heightMm}, std::string(line)};
}

}  // namespace crossword::guardian
