// What the crossword maker keeps between runs, as its settings file holds
// it: plain «key=value» lines, read as input from a stranger (unknown keys,
// bad numbers and lines beyond the limits are passed over).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool maximized = false;
    bool operator==(const WindowPlace&) const = default;
};

struct MakerSettings {
    std::optional<WindowPlace> window;
    std::vector<int> splitter;  // the widths of the form and of the preview
    bool answersShown = false;
    std::vector<std::string> recentFiles;  // the newest first, at most MaxRecentFiles
    bool operator==(const MakerSettings&) const = default;
};

inline constexpr std::size_t MaxRecentFiles = 8;
// A settings file is a few lines; a larger one is not the maker's.
inline constexpr std::size_t MaxSettingsBytes = 64 * 1024;

MakerSettings ParseMakerSettings(std::string_view text);
std::string FormatMakerSettings(const MakerSettings& settings);

// Puts `path` first among the recent files, once, keeping at most MaxRecentFiles.
void AddRecentFile(MakerSettings& settings, const std::string& path);

}  // namespace crossword
