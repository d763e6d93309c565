#include "display_key.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace crossword {
namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "N" or "N.S" after the colon, as Xlib reads it: the display number N.
std::optional<unsigned> DisplayNumber(std::string_view text) {
    const std::size_t dot = text.find('.');
    const std::string_view number = text.substr(0, dot);
    if (!AllDigits(number) || (dot != text.npos && !AllDigits(text.substr(dot + 1)))) return std::nullopt;
    unsigned n = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return n;
}

// Xlib's rule for "[protocol/][host]:N[.S]": the Unix socket when the
// protocol is "unix", or when there is none and the host is empty or "unix".
bool ReachesTheLocalSocket(std::string_view display, std::size_t colon) {
    const std::size_t slash = display.rfind('/', colon);
    if (slash != display.npos) return display.substr(0, slash) == "unix";
    const std::string_view host = display.substr(0, colon);
    return host.empty() || host == "unix";
}

}  // namespace

std::string CanonicalXDisplay(std::string_view display) {
    const std::size_t colon = display.rfind(':');
    if (colon == display.npos) return std::string(display);
    const auto number = DisplayNumber(display.substr(colon + 1));
    if (number && ReachesTheLocalSocket(display, colon)) return ":" + std::to_string(*number);
    const std::size_t dot = display.rfind('.');
    return std::string(dot != display.npos && dot > colon ? display.substr(0, dot) : display);
}

}  // namespace crossword
