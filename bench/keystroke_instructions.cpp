// Types the whole built-in crossword into fresh games, GAMES times (default
// 100), with callgrind collecting only during the keystrokes:
//
//   valgrind --tool=callgrind --collect-atstart=no keystroke_instructions
//
// Prints the number of keystrokes, by which scripts/bench divides the
// instructions counted. Outside valgrind the toggles do nothing.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>

#include "whole_crossword.h"

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 100;
    if (games < 1) {
        std::fprintf(stderr, "usage: %s [GAMES]\n", argv[0]);
        return 2;
    }
    const auto keys = crossword::bench::AllAnswers();
    long keystrokes = 0;
    for (int g = 0; g < games; ++g) {
        crossword::Game game{1020};
        int focused = 1;  // where the window's first activation puts it
        bool done = false;
        CALLGRIND_TOGGLE_COLLECT;
        for (char32_t key : keys) done = crossword::bench::Keystroke(game, focused, key);
        CALLGRIND_TOGGLE_COLLECT;
        // A benchmark that stopped solving would measure the wrong thing.
        if (!done || game.state().SolvedCount != game.layout().WordCount) {
            std::fprintf(stderr, "game %d: the crossword was not completed\n", g + 1);
            return 1;
        }
        keystrokes += static_cast<long>(keys.size());
    }
    std::printf("keystrokes: %ld\n", keystrokes);
    return 0;
}
