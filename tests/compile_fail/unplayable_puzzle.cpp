// Compiles only when the crossword below is well formed: built with
// UNPLAYABLE_LETTER it holds an answer with a letter no cell accepts.
#include "puzzle.h"

namespace {

#ifdef UNPLAYABLE_LETTER
constexpr crossword::Puzzle Candidate{U"t", {{{U"ёлка", U"Дерево.", 0}}}, 1};
#else
constexpr crossword::Puzzle Candidate{U"t", {{{U"елка", U"Дерево.", 0}}}, 1};
#endif

static_assert(crossword::IsWellFormed(Candidate), "answers may only use the letters а..я");

}  // namespace

int main() { return 0; }
