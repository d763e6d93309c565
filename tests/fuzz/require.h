// How a fuzz harness states a rule: a broken one is named on stderr and
// aborts, which libFuzzer reports with the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void Require(bool kept, const char* rule) {
    if (kept) return;
    std::fprintf(stderr, "broken: %s\n", rule);
    std::abort();
}
