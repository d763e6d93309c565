// Reading a megabyte of hostile crossword file (the largest a file may be):
// wall time per file, and the heap's peak above what was in use before, in
// bytes, as the counter peak_heap. Every file is one mistake repeated: each costs
// an error, and only the reported ones may be kept.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "puzzle_file.h"

namespace {

// The program's heap in use and its peak, counted by the replaced operator new.
std::atomic<std::size_t> heapInUse{0}, heapPeak{0};

void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    const std::size_t now = heapInUse += malloc_usable_size(p);
    std::size_t peak = heapPeak;
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    heapInUse -= malloc_usable_size(p);
    std::free(p);
}

struct HostileFile {
    const char* name;
    std::string head, unit, tail;  // the unit repeated to a megabyte
    std::size_t errorsPerUnit, otherErrors;
};

const HostileFile Files[] = {
    {"closing brackets in one answer", "title: t\n1. ", "]", " | x\n", 0, 1},
    {"empty brackets in one answer", "title: t\n1. ", "[]", " | x\n", 1, 0},
    {"garbage lines", "title: t\n1. [\xD0\xB0] | x\n", "x\n", "", 1, 0},
};

void ReadHostileFile(benchmark::State& state) {
    const HostileFile& f = Files[state.range(0)];
    const std::size_t units = ((1u << 20) - f.head.size() - f.tail.size()) / f.unit.size();
    std::string bytes = f.head;
    for (std::size_t i = 0; i < units; ++i) bytes += f.unit;
    bytes += f.tail;

    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse;
        heapPeak = before;
        const auto parse = crossword::ParsePuzzleFile(bytes);
        peak = std::max(peak, heapPeak - before);
        // A benchmark that stopped finding the mistakes would measure the wrong thing.
        if (parse.Errors.Count() != units * f.errorsPerUnit + f.otherErrors) {
            state.SkipWithError("the file's errors were not all counted");
            return;
        }
    }
    state.SetLabel(f.name);
    state.counters["peak_heap"] = benchmark::Counter(static_cast<double>(peak), benchmark::Counter::kDefaults,
                                                     benchmark::Counter::OneK::kIs1024);
}
BENCHMARK(ReadHostileFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
