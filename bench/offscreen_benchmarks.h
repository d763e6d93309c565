// Google Benchmark's main for benchmarks that need a Qt application (its
// fonts, its widgets) on no display: the offscreen platform; and the bytes of
// the crossword file they measure.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

#include <fstream>
#include <sstream>
#include <string>

inline std::string FileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs the benchmarks the command line names in an application of type App;
// 2 for an argument Google Benchmark does not know, 1 when `failed` was set
// by a benchmark that did not do what it measures.
template <class App>
int RunOffscreenBenchmarks(int argc, char* argv[], const bool& failed) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    App application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
