/*
 * Converts the maker's settings to and from lines of text. ParseMakerSettings starts from the
 * defaults and lets a line change them only if its value passes the checks of Numbers or OneLine,
 * so a damaged line costs that line and not the rest. FormatMakerSettings writes window before
 * maximized because the parser ignores maximized until a window has been read. AddRecentFile keeps
 * the newest-first order that both rely on.
 */
#include "maker_settings.h"

#include <algorithm>
#include <charconv>

namespace crossword {

namespace {

// Far beyond any screen, and far from overflowing a sum of two.
constexpr int MaxCoordinate = 1'000'000;

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12px", " 12" and an empty string are refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < -MaxCoordinate || value > MaxCoordinate) return std::nullopt;
    return value;
}

// All or nothing: "10,20" with most 2 gives both numbers, but "10,,20" or a third number gives an
// empty list. Fewer than most is accepted, so a caller needing an exact count checks the size.
std::vector<int> Numbers(std::string_view text, std::size_t most) {
    std::vector<int> numbers;
    while (numbers.size() < most) {
        const auto comma = text.find(',');
        const auto n = Number(text.substr(0, comma));
        if (!n) return {};
        numbers.push_back(*n);
        if (comma == text.npos) return numbers;
        text.remove_prefix(comma + 1);
    }
    return {};
}

// A file's path as one line holds it: no line break or other control character.
bool OneLine(std::string_view path) {
    return !path.empty() && std::none_of(path.begin(), path.end(), [](char c) {
        // Without the cast, bytes of UTF-8 letters are negative where char is signed, and would
        // pass for control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

}  // namespace

MakerSettings ParseMakerSettings(std::string_view text) {
    MakerSettings settings;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a line break; npos + 1 wraps to 0, which would remove nothing and
        // loop forever.
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto equals = line.find('=');
        if (equals == line.npos) continue;
        // Splits at the first «=», so a path containing that character stays whole.
        const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "window") {
            // The size must be positive, while x and y may be negative. A repeated window line
            // keeps the maximized state read earlier.
            if (const auto n = Numbers(value, 4); n.size() == 4 && n[2] > 0 && n[3] > 0)
                settings.window =
                    WindowPlace{n[0], n[1], n[2], n[3], settings.window && settings.window->maximized};
        } else if (key == "maximized" && settings.window) {
            settings.window->maximized = value == "1";
        } else if (key == "splitter") {
            settings.splitter = Numbers(value, 2);
        } else if (key == "answers") {
            settings.answersShown = value == "1";
        } else if (key == "recent" && OneLine(value) && settings.recentFiles.size() < MaxRecentFiles &&
                   std::find(settings.recentFiles.begin(), settings.recentFiles.end(), value) ==
                       settings.recentFiles.end()) {
            settings.recentFiles.emplace_back(value);
        }
    }
    return settings;
}

std::string FormatMakerSettings(const MakerSettings& settings) {
    std::string text = "# Конструктор кроссвордов: окно и последние файлы.\n";
    if (const auto& w = settings.window) {
        text += "window=" + Joined({w->x, w->y, w->width, w->height}) + "\n";
        text += std::string("maximized=") + (w->maximized ? "1" : "0") + "\n";
    }
    if (!settings.splitter.empty()) text += "splitter=" + Joined(settings.splitter) + "\n";
    text += std::string("answers=") + (settings.answersShown ? "1" : "0") + "\n";
    for (const auto& path : settings.recentFiles)
        if (OneLine(path)) text += "recent=" + path + "\n";
    return text;
}

void AddRecentFile(MakerSettings& settings, const std::string& path) {
    auto& files = settings.recentFiles;
    // Removing the path first moves a known file instead of doubling it: a, b, c with b added
    // gives b, a, c. The resize then drops the oldest.
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (files.size() > MaxRecentFiles) files.resize(MaxRecentFiles);
}

}  // namespace crossword
