// Time from launch to the first frame on screen, and peak memory, of
// programs measured from outside on a running X server:
//
//   startup_probe [--runs N] [--at X,Y] [--goal RATIO] [--memory-goal RATIO] [--empty DIR]... NAME RRGGBB
//   COMMAND...
//
// Each program (named NAME) is started with fork and exec (COMMAND is the
// program and its arguments, split at spaces); its first frame
// is there when the screen pixel at (X, Y) shows the colour RRGGBB, which
// only a fully painted window puts there: the root window is painted in
// another colour first, and with no compositor the pixel is what the
// screen shows. Then its peak resident memory (VmHWM) is read and it is
// ended with SIGTERM, which it must answer by exiting with status 0.
// The programs run in turn, N times each after one round that is not
// counted (it warms the file caches). The last program is the baseline:
// the others' ratios to it are printed, and the probe exits with 3 if the
// median first frame is over --goal times the baseline's,
// or the peak memory over --memory-goal times its. Each --empty DIR is an empty
// folder for every start (a tmpfs of its own over it; root only): the
// fonts' caches, say, for a start with a cold font cache.
#include <X11/Xlib.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"
#include "screen_pixel.h"

namespace {

using crossword::bench::ChildProcess;
using crossword::bench::Rgb;
using crossword::bench::ScreenPixel;

constexpr Rgb kRootColour{32, 96, 32};
constexpr long kPollPauseNs = 200'000;
constexpr double kFrameTimeoutMs = 30'000;
constexpr int kEndTimeoutMs = 10'000;
constexpr long kSettleNs = 300'000'000;  // after the first frame, before memory is read

struct Target {
    std::string name;
    Rgb marker;
    std::vector<std::string> command;
    std::vector<double> frameMs;
    std::vector<long> peakKiB;
};

struct Options {
    int runs = 15;
    int x = 354, y = 156;
    double goal = 0;
    double memoryGoal = 0;
    std::vector<std::string> emptied;
    std::vector<Target> targets;
};

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

double NowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void Pause(long ns) {
    const timespec t{ns / 1'000'000'000, ns % 1'000'000'000};
    nanosleep(&t, nullptr);
}

bool ParseColour(const std::string& hex, Rgb& colour) {
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    const unsigned long v = std::stoul(hex, nullptr, 16);
    colour = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
              static_cast<std::uint8_t>(v)};
    return true;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--runs") {
            options.runs = std::atoi(value.c_str());
        } else if (flag == "--at") {
            if (std::sscanf(value.c_str(), "%d,%d", &options.x, &options.y) != 2) return false;
        } else if (flag == "--goal") {
            options.goal = std::atof(value.c_str());
        } else if (flag == "--memory-goal") {
            options.memoryGoal = std::atof(value.c_str());
        } else if (flag == "--empty") {
            options.emptied.push_back(value);
        } else {
            return false;
        }
    }
    if (options.runs < 1 || (argc - i) < 3 || (argc - i) % 3 != 0) return false;
    for (; i < argc; i += 3) {
        Target target{argv[i], {}, Words(argv[i + 2]), {}, {}};
        if (!ParseColour(argv[i + 1], target.marker) || target.command.empty()) return false;
        options.targets.push_back(target);
    }
    return true;
}

bool WaitForColour(const ScreenPixel& pixel, Rgb colour, double timeoutMs) {
    const double start = NowMs();
    while (!(pixel.Read() == colour)) {
        if (NowMs() - start > timeoutMs) return false;
        Pause(kPollPauseNs);
    }
    return true;
}

// One start of the target; false if it failed to show or to end cleanly.
bool Measure(const ScreenPixel& pixel, const std::vector<std::string>& emptied, Target& target, bool record) {
    if (!WaitForColour(pixel, kRootColour, 5'000)) {
        std::fprintf(stderr,
                     "startup_probe: the screen does not show the root window's colour at the probe\n");
        return false;
    }
    const double start = NowMs();
    ChildProcess child(target.command, emptied);
    if (!child.Started()) return false;
    double shown = -1;
    while (shown < 0 && child.Running() && NowMs() - start < kFrameTimeoutMs) {
        if (pixel.Read() == target.marker)
            shown = NowMs();
        else
            Pause(kPollPauseNs);
    }
    if (shown < 0) {
        std::fprintf(stderr, "startup_probe: %s: no first frame (%s)\n", target.name.c_str(),
                     child.Running() ? "timed out" : "it ended");
        return false;
    }
    Pause(kSettleNs);
    const long peak = child.PeakResidentKiB();
    const int status = child.Terminate(kEndTimeoutMs);
    if (status != 0) {
        std::fprintf(stderr, "startup_probe: %s did not end cleanly on SIGTERM: %s\n", target.name.c_str(),
                     crossword::bench::DescribeStatus(status).c_str());
        return false;
    }
    if (record) {
        target.frameMs.push_back(shown - start);
        target.peakKiB.push_back(peak);
    }
    return true;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename T>
T Min(const std::vector<T>& values) {
    return *std::min_element(values.begin(), values.end());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--runs N] [--at X,Y] [--goal RATIO] [--memory-goal RATIO] [--empty DIR]... "
                     "NAME RRGGBB COMMAND...\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 1;
    }
    const ScreenPixel pixel(display, options.x, options.y);
    pixel.SetRootBackground(kRootColour);

    for (int run = 0; run <= options.runs; ++run) {
        for (Target& target : options.targets) {
            if (!Measure(pixel, options.emptied, target, run > 0)) return 1;
        }
    }
    XCloseDisplay(display);

    std::printf("startup: %d runs each, first frame at (%d, %d) from fork\n", options.runs, options.x,
                options.y);
    for (const Target& t : options.targets) {
        std::printf(
            "startup: %-10s first frame min %7.1f ms, median %7.1f ms; peak memory (VmHWM) %6.1f MiB\n",
            t.name.c_str(), Min(t.frameMs), Median(t.frameMs), Median(t.peakKiB) / 1024.0);
    }
    const Target& base = options.targets.back();
    bool met = true;
    for (std::size_t i = 0; i + 1 < options.targets.size(); ++i) {
        const Target& t = options.targets[i];
        const double minRatio = Min(t.frameMs) / Min(base.frameMs);
        const double medianRatio = Median(t.frameMs) / Median(base.frameMs);
        const double memoryRatio =
            static_cast<double>(Median(t.peakKiB)) / static_cast<double>(Median(base.peakKiB));
        std::printf("startup: %s / %s: first frame min %.2f, median %.2f; peak memory %.2f\n", t.name.c_str(),
                    base.name.c_str(), minRatio, medianRatio, memoryRatio);
        if (options.goal > 0 && medianRatio > options.goal) {
            std::printf("startup: %s: median first frame over the goal of %.2f times the %s's\n",
                        t.name.c_str(), options.goal, base.name.c_str());
            met = false;
        }
        if (options.memoryGoal > 0 && memoryRatio > options.memoryGoal) {
            std::printf("startup: %s: peak memory over the goal of %.2f times the %s's\n", t.name.c_str(),
                        options.memoryGoal, base.name.c_str());
            met = false;
        }
    }
    return met ? 0 : 3;
}
