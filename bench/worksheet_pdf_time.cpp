// Wall time of the printed sheet of the widest crossword a file may have
// (25 columns, 150 letters, clues near the longest that fit): the whole
// PDF written as `crossword --print` writes it, and its layout alone.
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "offscreen_benchmarks.h"
#include "puzzle_file.h"
#include "sheet_fonts.h"
#include "worksheet_pdf.h"

namespace {

using crossword::PuzzleFile;

bool failed = false;

PuzzleFile WidestCrossword() {
    auto parse = crossword::ParsePuzzleFile(FileBytes(WIDEST_CROSSWORD));
    failed = failed || !parse.Errors.empty();
    return parse.File;
}

void WriteWidestSheetPdf(benchmark::State& state) {
    const PuzzleFile file = WidestCrossword();
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("widest.pdf"));
    for (auto _ : state) {
        if (const auto error =
                crossword::WriteWorksheetPdf(path, file.puzzle(), file.Credit().value_or(U""))) {
            failed = true;
            state.SkipWithError(error->toStdString().c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(WriteWidestSheetPdf)->Unit(benchmark::kMillisecond);

void LayOutWidestSheet(benchmark::State& state) {
    const PuzzleFile file = WidestCrossword();
    for (auto _ : state) {
        const auto layout = crossword::LayOutSheet(file.puzzle(), file.Credit().value_or(U""));
        failed = failed || !layout.FitsSheet;
        benchmark::DoNotOptimize(layout.CellSize);
    }
}
BENCHMARK(LayOutWidestSheet)->Unit(benchmark::kMillisecond);

}  // namespace

// The sheet needs fonts, so a QGuiApplication, on no display. Fails when a
// sheet could not be written or laid out.
int main(int argc, char* argv[]) { return RunOffscreenBenchmarks<QGuiApplication>(argc, argv, failed); }
