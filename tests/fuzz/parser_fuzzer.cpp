// libFuzzer entry point: reads arbitrary bytes as a crossword file. Every
// error must name a line of the input and show no character that cannot be
// seen; only the reported errors are kept; every accepted file must satisfy the
// rules of every crossword, fit the playing area, write out and read back to
// the same crossword, and play.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board_layout.h"
#include "game.h"
#include "puzzle_file.h"
#include "require.h"
#include "utf8.h"
#include "visible_text.h"

namespace {

using namespace crossword;

// Equality as the round trip and the copy check need it: title, key column, then each row's
// answer, clue and offset, with rows counted from 1 to RowCount.
bool SameCrossword(const Puzzle& a, const Puzzle& b) {
    if (a.Title != b.Title || a.KeyColumn != b.KeyColumn) return false;
    for (int r = 1; r <= RowCount; ++r)
        if (a.row(r).Answer != b.row(r).Answer || a.row(r).Clue != b.row(r).Clue ||
            a.row(r).Offset != b.row(r).Offset)
            return false;
    return true;
}

void CheckErrors(std::string_view bytes, const FileErrors& errors) {
    // One more than the newlines, so empty input has one line and "a\n" has two: an error may fall
    // on the empty line after the last newline.
    const int lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    Require(errors.Kept().size() <= MaxReportedErrors, "only the reported errors are kept");
    // Errors past the cap are still counted, so Count may exceed what is kept but never fall below
    // it.
    Require(errors.Count() >= errors.Kept().size(), "every kept error is counted");
    int previous = 0;
    for (const auto& e : errors.Kept()) {
        Require(e.Line >= 1 && e.Line <= lines, "an error names a line of the file");
        // Equal lines are allowed, since one line can hold several mistakes.
        Require(e.Line >= previous, "errors come in line order");
        const auto message = DecodeUtf8(e.Message);
        // Has to come before the next check, which dereferences the decoded message; Require
        // aborts if there is none.
        Require(!e.Message.empty() && message.has_value(), "a message is UTF-8 text");
        Require(std::none_of(message->begin(), message->end(), IsInvisible),
                "a message shows no control or invisible character");
        Require(e.Message.size() < 4096, "a message quotes only an excerpt of its line");
        previous = e.Line;
    }
    Require(DecodeUtf8(FormatFileErrors("f", errors)).has_value(), "the report is UTF-8 text");
}

void CheckAccepted(const PuzzleFile& file) {
    const Puzzle& p = file.puzzle();
    Require(IsWellFormed(p), "an accepted file satisfies every crossword's rules");
    Require(ColumnsBeyondPlayingArea(p) == 0, "an accepted board fits the playing area");
    Require(!p.Title.empty(), "an accepted file has a title");
    for (int r = 1; r <= RowCount; ++r) {
        // RowLine gives 0 for a row the file does not have, and the equality checks both
        // directions.
        Require(p.used(r) == (file.RowLine(r) != 0), "a used row has its line");
        Require(p.used(r) == !p.row(r).Clue.empty(), "a used row has a clue");
    }

    const auto again = ParsePuzzleFile(WritePuzzleFile(p));
    Require(again.Errors.empty(), "the written crossword reads back without errors");
    Require(SameCrossword(again.File.puzzle(), p), "the written crossword reads back the same");

    const PuzzleFile copy = file;
    Require(SameCrossword(copy.puzzle(), p), "a copy is the same crossword");

    Game game(PlayingFormWidth, p);
    std::size_t cells = 0;
    for (const auto& row : p.Rows) cells += row.Answer.size();
    Require(game.layout().CellCount == static_cast<std::int32_t>(cells), "the board has a cell per letter");
    for (int r = 1; r <= RowCount; ++r) {
        if (!p.used(r)) continue;
        // LastCellOfRow(r - 1) is the end of the row before, so one more is the first cell of row
        // r. With three-letter answers row 2 starts at cell 4.
        int cell = game.layout().LastCellOfRow(r - 1) + 1;
        game.EdClick(cell);
        // Each key press returns the cell for the next letter; without carrying it on, the whole
        // answer would go into one cell.
        for (char32_t c : p.row(r).Answer) cell = game.EdKeyPress(cell, c);
    }
    // Asked once, after the last letter: a value here means the game saw the crossword completed.
    Require(game.EdKeyUp().has_value(), "typing every answer completes the crossword");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto parse = ParsePuzzleFile(bytes);
    CheckErrors(bytes, parse.Errors);
    // The puzzle is looked at only when no error was reported; the rules below are not promised
    // for a refused file.
    if (parse.Errors.empty()) CheckAccepted(parse.File);
    return 0;
}
