/*
 * Turns a HandOverRequest into one line of text and back. RequestLine escapes the mistakes and
 * puts the newline last; ParseRequest accepts only a line of that shape and undoes the escaping,
 * so a line break inside the mistakes is never taken for the end of the request.
 */
#include "hand_over.h"

#include <algorithm>

namespace crossword {
namespace {

constexpr std::string_view Front = "front";
constexpr std::string_view Open = "open ";
constexpr std::string_view Mistakes = "mistakes ";

std::string Escaped(std::string_view text) {
    std::string line;
    for (char c : text) {
        if (c == '\\')
            line += "\\\\";
        else if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}

// nullopt for a backslash that starts no known pair.
std::optional<std::string> Unescaped(std::string_view line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            text += line[i];
        } else if (i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == 'n')) {
            // Pairs are consumed from left to right: a backslash followed by the letter n is sent
            // as two backslashes and n, and comes back as those two characters, not as a line
            // break.
            text += line[++i] == 'n' ? '\n' : '\\';
        } else {
            return std::nullopt;
        }
    }
    return text;
}

}  // namespace

std::string RequestLine(const HandOverRequest& request) {
    if (request.Mistakes) return std::string(Mistakes) + Escaped(*request.Mistakes) + '\n';
    if (!request.Title) return std::string(Front) + '\n';
    std::string title = *request.Title;
    std::replace(title.begin(), title.end(), '\n', ' ');
    return std::string(Open) + title + '\n';
}

std::optional<HandOverRequest> ParseRequest(std::string_view line) {
    if (line.size() > MaxRequestBytes || !line.ends_with('\n')) return std::nullopt;
    line.remove_suffix(1);
    // The explicit length 2 keeps the NUL in the set; without it the view would end before the
    // NUL.
    if (line.find_first_of(std::string_view("\n\0", 2)) != line.npos) return std::nullopt;
    if (line == Front) return HandOverRequest{};
    if (line.starts_with(Open) && line.size() > Open.size())
        return HandOverRequest{std::string(line.substr(Open.size())), std::nullopt};
    if (line.starts_with(Mistakes) && line.size() > Mistakes.size())
        if (auto text = Unescaped(line.substr(Mistakes.size()))) return HandOverRequest{std::nullopt, *text};
    return std::nullopt;
}

}  // namespace crossword
