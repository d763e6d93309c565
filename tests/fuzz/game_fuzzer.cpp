// libFuzzer entry point: plays the events read from the input on one of the
// crosswords, checking the game's rules after each (see event_stream.h for
// the input's format and checked_game.h for the rules).
#include <cstddef>
#include <cstdint>
#include <variant>

#include "checked_game.h"
#include "crosswords.h"
#include "event_stream.h"

namespace {

using namespace crossword::fuzz;

// Merges the lambdas into one overload set, from which std::visit picks by the event's type. An
// Event alternative that no lambda accepts fails to compile.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

void Play(CheckedGame& game, const Event& event) {
    std::visit(Overloaded{
                   [&](const TypeKey& e) {
                       // The cell is read before the press moves the focus. Without focus it is 0,
                       // which must leave the game unchanged, yet the release still runs the
                       // check.
                       game.EdKeyPress(game.FocusedCell(), e.key);
                       game.EdKeyUp();
                   },
                   [&](const PressFocused& e) { game.EdKeyPress(game.FocusedCell(), e.key); },
                   [&](const PressInCell& e) { game.EdKeyPress(e.cell, e.key); },
                   [&](const Release&) { game.EdKeyUp(); },
                   [&](const Click& e) { game.EdClick(e.cell); },
                   [&](const Hint&) { game.Button1Click(); },
                   [&](const FocusCell& e) { game.FocusCell(e.cell); },
                   [&](const FocusLeaves&) { game.FocusLeftCells(); },
                   [&](const Activate&) { game.FormActivate(); },
                   [&](const ReplaceText& e) { game.ReplaceText(e.cell, e.text); },
               },
               event);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EventStream in{data, size};
    // The difference wraps to 0..255 before the modulo: an empty input reads as 0, giving 208, and
    // 208 % 5 picks LastRowOnly.
    const auto choice = static_cast<std::uint8_t>(in.Byte() - '0');
    const auto& puzzle = *Crosswords[choice % Crosswords.size()];
    // Read as signed, the step runs from -128 to 127, so widths go from 508 to 1528.
    const auto widthStep = static_cast<std::int8_t>(in.Byte() - '0');
    CheckedGame game{1020 + 4 * widthStep, puzzle};
    while (!in.AtEnd()) Play(game, in.Next());
    return 0;
}
