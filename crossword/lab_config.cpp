/*
 * Reads the settings out of lab.conf's text and lists the paths where that file may stand, both
 * from the arguments alone, without touching the disk or the environment. Text that is not UTF-8
 * is refused whole; otherwise each line is judged by itself, and a bad one adds a numbered problem
 * while the others still count.
 */
#include "lab_config.h"

#include <algorithm>

#include "utf8.h"

namespace crossword {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool HasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // The cast matters where char is signed: the bytes of Russian letters would be negative
        // there and pass for control characters.
        return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
    });
}

std::string LineProblem(int line, std::string_view what) {
    return "lab.conf, строка " + std::to_string(line) + ": " + std::string(what);
}

}  // namespace

LabConfig ParseLabConfig(std::string_view text) {
    LabConfig config;
    if (!DecodeUtf8(text)) {
        config.Problems.push_back("lab.conf: это не текст в UTF-8, файл пропущен");
        return config;
    }
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline gives npos: substr has taken the rest, and emptying the
        // text ends the loop.
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        ++number;
        // Goes before the control check, which would otherwise reject every line of a file with
        // CRLF endings.
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        if (HasControl(line)) {
            config.Problems.push_back(LineProblem(number, "управляющий знак, строка пропущена"));
            continue;
        }
        const auto equals = line.find('=');
        if (equals == line.npos || Trimmed(line.substr(0, equals)) != "results") continue;
        const std::string_view folder = Trimmed(line.substr(equals + 1));
        // An empty folder passes and is stored as an empty string, distinct from no value; a
        // relative one leaves an earlier good folder in place.
        if (!folder.empty() && !folder.starts_with('/')) {
            config.Problems.push_back(
                LineProblem(number, "папка для результатов — не полный путь, строка пропущена"));
            continue;
        }
        config.ResultsFolder = std::string(folder);
    }
    return config;
}

std::vector<std::string> LabConfigPaths(const char* xdgConfigHome, const char* home,
                                        const char* xdgConfigDirs) {
    const auto in = [](std::string_view folder) {
        std::string path(folder);
        if (!path.ends_with('/')) path += '/';
        return path + std::string(LabConfigFile);
    };
    std::vector<std::string> paths;
    const std::string_view configHome = xdgConfigHome ? xdgConfigHome : "";
    if (configHome.starts_with('/'))
        paths.push_back(in(configHome));
    else if (home && std::string_view(home).starts_with('/'))
        paths.push_back(in(std::string(home) + "/.config"));
    std::string_view dirs = xdgConfigDirs && *xdgConfigDirs ? xdgConfigDirs : "/etc/xdg";
    while (true) {
        const auto colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        if (dir.starts_with('/')) paths.push_back(in(dir));
        // Must come before the removal: npos + 1 wraps to 0, and the loop would never end.
        if (colon == dirs.npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return paths;
}

}  // namespace crossword
