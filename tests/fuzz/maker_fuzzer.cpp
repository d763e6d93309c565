// libFuzzer entry point: reads arbitrary bytes as a crossword file into the
// maker. The file must come back byte for byte; every error must be UTF-8
// text naming a field or a line of the file; a form without errors must be
// a file the reader accepts; the preview must be a crossword the game can
// lay out; and after edits the text written, unless it has lines the form
// does not show, must read back to the same form with the same errors.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "maker_document.h"
#include "require.h"
#include "utf8.h"

namespace {

using namespace crossword;

void CheckDocument(const MakerDocument& d) {
    const std::string text = d.FileText();
    const auto errors = d.Errors();
    int lines = 1;
    for (char c : text) lines += c == '\n';
    for (const MakerError& e : errors) {
        Require(!e.message.empty() && DecodeUtf8(e.message).has_value(), "a message is UTF-8 text");
        if (e.field.kind == MakerField::Kind::Line)
            Require(e.field.line <= lines, "an error names a line of the file");
        if (e.field.kind == MakerField::Kind::Answer || e.field.kind == MakerField::Kind::Clue)
            Require(e.field.row >= 1 && e.field.row <= RowCount, "an error names a row of the form");
    }
    const PuzzleFile preview = d.Preview();
    const Puzzle& p = preview.puzzle();
    Require(FitsCellCapacity(p) && KeyCellsInsideWords(p) && AnswersAreTypable(p) && OffsetsNonNegative(p),
            "the preview is a crossword the game can lay out");
    if (errors.empty()) {
        const auto parse = ParsePuzzleFile(text);
        Require(parse.Errors.empty(), "a form without errors is a file that plays");
        const Puzzle& played = parse.File.puzzle();
        Require(played.Title == p.Title && played.KeyColumn == p.KeyColumn,
                "the preview is the crossword played");
        for (int r = 1; r <= RowCount; ++r)
            Require(played.row(r).Answer == p.row(r).Answer && played.row(r).Clue == p.row(r).Clue &&
                        played.row(r).Offset == p.row(r).Offset,
                    "the preview is the crossword played");
    }

    // A line the form does not show (each is named, or follows one not in
    // UTF-8) may read as a field once the form has changed around it.
    for (const MakerError& e : errors)
        if (e.field.kind == MakerField::Kind::Line) return;
    const MakerDocument again = MakerDocument::FromFileText(text);
    Require(again.FileText() == text, "the text written reads back to the same text");
    Require(again.Errors() == errors, "the text written reads back to the same errors");
    for (int r = 1; r <= RowCount; ++r)
        Require(again.Row(r).empty() == d.Row(r).empty(), "the text written reads back to the same rows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    MakerDocument d = MakerDocument::FromFileText(bytes);
    Require(d.FileText() == bytes, "a file read and not changed comes back byte for byte");
    CheckDocument(d);

    // Edits of every kind on whatever the file held.
    d.SetAnswer(1, d.Row(1).answer + U"а");
    d.MarkKeyLetter(1, static_cast<int>(d.Row(1).answer.size()));
    d.MoveRow(2, +1);
    d.ClearRow(4);
    d.SetClue(5, d.Row(5).clue + U" |");
    d.FixLetters(6);
    d.SetKeyword(d.Keyword());
    d.SetAnswer(7, d.Row(7).answer.substr(0, d.Row(7).answer.size() / 2));
    d.SetTitle(d.Title() + U"!");
    CheckDocument(d);
    d.CommentOutStrayLines();
    CheckDocument(d);
    // The file's own text as the topic's word list, the rows filled from it.
    d.SetTopics(bytes.substr(0, 1024));
    CheckDocument(d);
    const auto letters = [&] {
        std::array<char32_t, RowCount> l{};
        for (int r = 1; r <= RowCount; ++r) l[static_cast<std::size_t>(r - 1)] = d.KeywordLetterFor(r);
        return l;
    };
    const auto before = letters();
    const TopicFill fill = d.FillFromTopics();
    Require(letters() == before, "a fill leaves every keyword letter in its row");
    for (int r : fill.filled)
        Require(d.Row(r).keyLetter > 0, "a row filled holds its keyword letter, marked");
    CheckDocument(d);
    while (d.CanUndo()) d.Undo();
    Require(d.FileText() == bytes, "undoing every edit gives back the file");
    return 0;
}
