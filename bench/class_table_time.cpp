// Wall time of the teacher's class table on a results folder of 10,000
// records (`--records=N` for another count): the folder read and the table
// sorted, then the whole results window opened and drawn on the offscreen
// platform; then the answer to one new record, by the core and by the
// window (the folder read again on its thread, only the new file parsed, the
// view drawn); the window's in wall time, its reading being on a thread.
// Each reports the lines of its table and the process's peak memory so far
// (the same counters for all, as the CSV output needs).
#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <sys/resource.h>

#include "class_results_window.h"
#include "class_table_model.h"
#include "result_record.h"
#include "results_folder.h"

namespace {

using namespace crossword;

int records = 10000;
bool failed = false;
std::unique_ptr<QTemporaryDir> folder;
int written = 0;

double PeakMemoryMiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // KiB on Linux
}

// The record of pupil n, of one of three crosswords, as the game writes it.
std::string RecordOf(int n) {
    ResultRecord r;
    r.Pupil = std::string("Ученик ") + (n % 2 ? "Иванов" : "Петрова");
    r.Class = std::to_string(5 + n % 7) + "Б";
    r.Computer = "lab-" + std::to_string(n % 30);
    r.Login = "pupil" + std::to_string(n);
    r.CrosswordTitle = n % 3 == 0 ? "Растения" : n % 3 == 1 ? "Материки" : "Геометрия";
    r.CrosswordSha256 = std::string(64, "abc"[n % 3]);
    r.StartedAt = 1798877700 + n;
    r.Seconds = n % 1800;
    r.Rows.resize(10);
    for (int i = 0; i < n % 11; ++i) r.Rows[static_cast<std::size_t>(i)] = {30 * (i + 1), i % 4 == 0};
    if (n % 11 == 10) {
        r.Ending = AttemptEnding::Solved;
        r.EndedAt = r.StartedAt + r.Seconds;
    }
    return RecordText(r);
}

void WriteRecord() {
    const int n = written++;
    const std::string name =
        RecordFileName("lab", "pupil" + std::to_string(n), 1798877700 + n, std::to_string(n));
    std::ofstream(folder->filePath(QString::fromStdString(name)).toStdString(), std::ios::binary)
        << RecordOf(n);
}

std::string FolderPath() { return folder->path().toStdString(); }

void OpenFolder(benchmark::State& state) {
    std::size_t lines = 0;
    for (auto _ : state) {
        ClassTable table;
        ResultsFolder results(FolderPath());
        results.Read(table);
        lines = table.Shown().size();
    }
    failed = failed || lines != static_cast<std::size_t>(written);
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(OpenFolder)->Unit(benchmark::kMillisecond);

void OpenWindow(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        ClassResultsWindow window(folder->path());
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.show();
        window.AwaitReadings();
        window.view()->viewport()->repaint();
        rows = window.model().rowCount();
    }
    failed = failed || rows != written;
    state.counters["lines"] = rows;
    state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void NewRecordInFolder(benchmark::State& state) {
    ClassTable table;
    ResultsFolder results(FolderPath());
    results.Read(table);
    for (auto _ : state) {
        state.PauseTiming();
        WriteRecord();
        state.ResumeTiming();
        failed = failed || results.Read(table).Changed != 1;
        benchmark::DoNotOptimize(table.Shown().size());
    }
    state.counters["lines"] = static_cast<double>(table.Size());
    state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(NewRecordInFolder)->Unit(benchmark::kMillisecond);

void NewRecordInWindow(benchmark::State& state) {
    ClassResultsWindow window(folder->path());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    window.AwaitReadings();
    // At the end of the table, as it is sorted by the start: its last line in sight.
    window.view()->scrollToBottom();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        WriteRecord();
        state.ResumeTiming();
        window.Reread();
        window.view()->viewport()->repaint();
    }
    failed = failed || window.model().rowCount() != written;
    state.counters["lines"] = window.model().rowCount();
    state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(NewRecordInWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--records=", 10) == 0) records = std::atoi(argv[i] + 10);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    folder = std::make_unique<QTemporaryDir>();
    for (int n = 0; n < records; ++n) WriteRecord();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    folder.reset();
    if (failed) std::fputs("class_table_time: a table did not hold every record\n", stderr);
    return failed ? 1 : 0;
}
