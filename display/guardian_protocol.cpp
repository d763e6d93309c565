/*
 * Turns the settings to restore into one line of text and back. ArmLine writes each number with a
 * space after it, each list behind its length, and the display name last; ParseLine takes them off
 * the front in the same order through Take and TakeCrtc. Nothing in the line names its fields, so
 * the writer and the reader must change together.
 */
#include "guardian_protocol.h"

#include <charconv>
#include <limits>

namespace crossword::guardian {
namespace {

constexpr std::string_view kArm = "arm ";
constexpr std::string_view kRestored = "restored";

// Reads a number in [least, most] and the one space after it off the front
// of text into value; false, leaving value alone, for anything else.
template <typename T>
bool Take(std::string_view& text, T& value, T least, T most = std::numeric_limits<T>::max()) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end of the text is tested before *end is read, as no character need follow the number.
    // From "12 7" this takes 12 and leaves "7"; a lone "12" fails for want of its space, and so
    // does a number too large for T.
    if (error != std::errc() || number < least || number > most || end == text.data() + text.size() ||
        *end != ' ') {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    value = number;
    return true;
}

bool TakeCrtc(std::string_view& text, randr::CrtcSetting& crtc) {
    // CRTC positions are 16-bit signed on the wire.
    constexpr std::int32_t kLeast = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t kMost = std::numeric_limits<std::int16_t>::max();
    std::uint32_t outputs = 0;
    // Mode 0 is allowed, for a CRTC that is off, but id 0 is not.
    if (!Take(text, crtc.crtc, 1u) || !Take(text, crtc.mode, 0u) || !Take(text, crtc.x, kLeast, kMost) ||
        !Take(text, crtc.y, kLeast, kMost) || !Take<std::uint16_t>(text, crtc.rotation, 1) ||
        !Take(text, outputs, 0u)) {
        return false;
    }
    // A count larger than the outputs that follow makes a Take fail, and with it the whole line.
    for (; outputs > 0; --outputs) {
        randr::Xid output = 0;
        if (!Take(text, output, 1u)) return false;
        crtc.outputs.push_back(output);
    }
    return true;
}

}  // namespace

std::string ArmLine(const randr::Settings& saved, const std::string& displayName) {
    std::string line(kArm);
    const auto add = [&line](auto number) { line += std::to_string(number) + ' '; };
    for (std::int32_t number :
         {saved.screen.Width, saved.screen.Height, saved.millimetres.Width, saved.millimetres.Height}) {
        add(number);
    }
    add(saved.crtcs.size());
    // CRTC 63 showing mode 70 at (0, 0), unrotated, on output 66 alone adds "63 70 0 0 1 1 66 ".
    for (const randr::CrtcSetting& crtc : saved.crtcs) {
        for (std::int64_t number : {std::int64_t{crtc.crtc}, std::int64_t{crtc.mode}, std::int64_t{crtc.x},
                                    std::int64_t{crtc.y}, std::int64_t{crtc.rotation}}) {
            add(number);
        }
        add(crtc.outputs.size());
        for (randr::Xid output : crtc.outputs) add(output);
    }
    // The name is written as it is and read as the rest of the line, so it may hold spaces but not
    // a newline.
    return line + displayName + '\n';
}

std::string RestoredLine() { return std::string(kRestored) + '\n'; }

std::optional<Command> ParseLine(std::string_view line) {
    if (line == kRestored) return Command{};
    if (!line.starts_with(kArm)) return std::nullopt;
    line.remove_prefix(kArm.size());
    Command command{Command::Kind::Arm, {}, {}};
    randr::Settings& saved = command.saved;
    std::uint32_t crtcs = 0;
    // A server may not know its physical size: 0 millimetres.
    if (!Take(line, saved.screen.Width, 1) || !Take(line, saved.screen.Height, 1) ||
        !Take(line, saved.millimetres.Width, 0) || !Take(line, saved.millimetres.Height, 0) ||
        !Take(line, crtcs, 0u)) {
        return std::nullopt;
    }
    for (; crtcs > 0; --crtcs) {
        if (!TakeCrtc(line, saved.crtcs.emplace_back())) return std::nullopt;
    }
    // After the last counted CRTC only the display name is left, and an arm line without one is
    // refused.
    if (line.empty()) return std::nullopt;
    command.displayName = std::string(line);
    return command;
}

}  // namespace crossword::guardian
