#include "hand_over.h"

#include <algorithm>

namespace crossword {
namespace {

constexpr std::string_view Front = "front";
constexpr std::string_view Open = "open ";

}  // namespace

std::string RequestLine(const HandOverRequest& request) {
    if (!request.Title) return std::string(Front) + '\n';
    std::string title = *request.Title;
    std::replace(title.begin(), title.end(), '\n', ' ');
    return std::string(Open) + title + '\n';
}

std::optional<HandOverRequest> ParseRequest(std::string_view line) {
    if (line.size() > MaxRequestBytes || !line.ends_with('\n')) return std::nullopt;
    line.remove_suffix(1);
    if (line.find_first_of(std::string_view("\n\0", 2)) != line.npos) return std::nullopt;
    if (line == Front) return HandOverRequest{};
    if (line.starts_with(Open) && line.size() > Open.size())
        return HandOverRequest{std::string(line.substr(Open.size()))};
    return std::nullopt;
}

}  // namespace crossword
