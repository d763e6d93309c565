// What a second start says to the crossword that runs on its display, over
// the socket that crossword listens on: one request line, one answer line.
//   "front\n"         come to the front
//   "open TITLE\n"    come to the front, and tell the pupil that the
//                     crossword TITLE (UTF-8) was asked for
// The crossword that runs answers "ok\n" once it has done so.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace crossword {

struct HandOverRequest {
    // The title of the crossword the second start was given, if it was given one.
    std::optional<std::string> Title;

    bool operator==(const HandOverRequest&) const = default;
};

inline constexpr std::string_view HandOverAnswer = "ok\n";

// A title fits its line over the board, far inside this.
inline constexpr std::size_t MaxRequestBytes = 4096;

// The request's line, ending in its newline. A line break in the title
// becomes a space: the request is one line.
std::string RequestLine(const HandOverRequest& request);

// The request a line (with its newline) states; nullopt for anything else:
// another word, an empty title, a missing or second newline, a NUL, or more
// than MaxRequestBytes.
std::optional<HandOverRequest> ParseRequest(std::string_view line);

}  // namespace crossword
