// What a second start says to the crossword that runs on its display, over
// the socket that crossword listens on: one request line, one answer line.
//   "front\n"         come to the front
//   "open TITLE\n"    come to the front, and tell the pupil that the
//                     crossword TITLE (UTF-8) was asked for
//   "mistakes TEXT\n" come to the front, and show TEXT (UTF-8), what a file
//                     given to the second start has wrong: the second
//                     start's own window would stay behind the full-screen
//                     crossword under many window managers. Its line breaks
//                     are sent as "\n", its backslashes as "\\".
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
    // What is wrong with the file the second start was given, if anything.
    std::optional<std::string> Mistakes;

    bool operator==(const HandOverRequest&) const = default;
};

inline constexpr std::string_view HandOverAnswer = "ok\n";

// A title fits its line over the board, and the mistakes shown of a file
// (at most MaxReportedErrors of them, each quoting a short excerpt), far
// inside this.
inline constexpr std::size_t MaxRequestBytes = 64 * 1024;

// The request's line, ending in its newline. A line break in the title
// becomes a space: the request is one line. Mistakes take precedence.
std::string RequestLine(const HandOverRequest& request);

// The request a line (with its newline) states; nullopt for anything else:
// another word, an empty title, a missing or second newline, a NUL, or more
// than MaxRequestBytes.
std::optional<HandOverRequest> ParseRequest(std::string_view line);

}  // namespace crossword
