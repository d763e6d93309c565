// The computer lab's settings: the file `crossword-zelmarit/lab.conf` in the
// XDG configuration folders, which an administrator puts in /etc/xdg for
// every pupil of a lab and a user's ~/.config may override. Plain
// «key=value» lines; «#» begins a comment.
//
//     # Results of every pupil in the lab's shared folder
//     results=/srv/lab/results
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

// A few lines; anything larger is no lab's settings.
inline constexpr std::size_t MaxLabConfigBytes = 16 * 1024;
inline constexpr std::string_view LabConfigFile = "crossword-zelmarit/lab.conf";

struct LabConfig {
    // Nothing without a «results=» line; empty when results are switched off
    // («results=» with no folder).
    std::optional<std::string> ResultsFolder;
    std::vector<std::string> Problems;  // in Russian, one a line: what was passed over and why
};

// Reads the text as input from a stranger: not UTF-8, a folder that is not
// an absolute path or a line with a control character is passed over, with
// its problem; the last good «results=» line counts.
LabConfig ParseLabConfig(std::string_view text);

// Where lab.conf is looked for, the one that overrides first: in
// $XDG_CONFIG_HOME (~/.config when it is unset or not absolute), then in each
// absolute folder of $XDG_CONFIG_DIRS (/etc/xdg when it is unset or empty).
// A null pointer is an unset variable.
std::vector<std::string> LabConfigPaths(const char* xdgConfigHome, const char* home,
                                        const char* xdgConfigDirs);

}  // namespace crossword
