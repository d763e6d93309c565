// Wall time of the core's keystroke (a key press in the focused cell and its
// release, which runs the check), reported per keystroke.
#include <benchmark/benchmark.h>

#include "whole_crossword.h"

namespace {

using crossword::Game;
using crossword::bench::AllAnswers;
using crossword::bench::Keystroke;

// A fresh game typed through to completion; the game's construction is
// spread over its 73 keystrokes.
void TypeWholeCrossword(benchmark::State& state) {
    const auto keys = AllAnswers();
    for (auto _ : state) {
        Game game{1020};
        int focused = 1;
        for (char32_t key : keys) benchmark::DoNotOptimize(Keystroke(game, focused, key));
    }
    state.counters["per_keystroke"] =
        benchmark::Counter(static_cast<double>(keys.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(TypeWholeCrossword);

// Keystrokes into a solved board, which wraps and is retyped with its own
// letters: every row compares in full and every release shows the message.
void RetypeSolvedBoard(benchmark::State& state) {
    const auto keys = AllAnswers();
    Game game{1020};
    int focused = 1;
    for (char32_t key : keys) Keystroke(game, focused, key);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Keystroke(game, focused, keys[i]));
        i = i + 1 == keys.size() ? 0 : i + 1;
    }
    state.counters["per_keystroke"] =
        benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(RetypeSolvedBoard);

}  // namespace
