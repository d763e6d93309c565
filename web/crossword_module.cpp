// The game's rules for the web page: the core's Game behind plain C
// functions, compiled by Emscripten into the module the page calls. The
// page draws what these report and forwards every key, tap and click; it
// decides nothing itself. Cells are numbered 1..CellCount and rows 1..10, as
// in the core; texts come back as UTF-8, valid until the next call.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "board_layout.h"
#include "game.h"
#include "letter_pad_layout.h"
#include "page_puzzle.h"
#include "utf8.h"

namespace {

using namespace crossword;

// One page plays one crossword: the page's puzzle, and the game on it in
// the window's design, a 1020-pixel form on a 1024 × 768 screen.
std::optional<PagePuzzle> page;
std::optional<Game> game;
DialogMessage message;
std::string text;

const char* Text(std::u32string_view shown) {
    text = EncodeUtf8(shown);
    return text.c_str();
}

bool IsRow(int r) { return r >= 1 && r <= RowCount; }
std::size_t Slot(int r) { return static_cast<std::size_t>(r - 1); }
bool IsCell(int n) { return game && game->state().IsCell(n); }

}  // namespace

extern "C" {

// Unpacks the page's crossword and starts the game; 0 when the page's data is no crossword.
EMSCRIPTEN_KEEPALIVE int cw_open(const char* packed) {
    game.reset();
    page.reset();
    const auto unpacked = UnpackPagePuzzle(packed);
    if (!unpacked) return 0;
    page.emplace(*unpacked);
    game.emplace(PlayingFormWidth, page->puzzle());
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* cw_title() { return Text(page ? page->puzzle().Title : U""); }
EMSCRIPTEN_KEEPALIVE const char* cw_credit() { return Text(page ? page->Credit() : U""); }
EMSCRIPTEN_KEEPALIVE int cw_clue_line_top(int r) { return IsRow(r) ? ClueLineTop(r) : 0; }
EMSCRIPTEN_KEEPALIVE const char* cw_clue_line(int r) {
    return Text(game && IsRow(r) ? game->layout().ClueLines[Slot(r)] : U"");
}

// The board as the window lays it out, in form pixels.
EMSCRIPTEN_KEEPALIVE int cw_cell_count() { return game ? game->layout().CellCount : 0; }
EMSCRIPTEN_KEEPALIVE int cw_cell_left(int n) { return IsCell(n) ? game->layout().cell(n).Left : 0; }
EMSCRIPTEN_KEEPALIVE int cw_cell_top(int n) { return IsCell(n) ? game->layout().cell(n).Top : 0; }
EMSCRIPTEN_KEEPALIVE int cw_cell_row(int n) { return IsCell(n) ? game->layout().cell(n).Row : 0; }
EMSCRIPTEN_KEEPALIVE int cw_cell_index(int n) { return IsCell(n) ? game->layout().cell(n).Index : 0; }
EMSCRIPTEN_KEEPALIVE int cw_is_key_cell(int n) { return IsCell(n) && game->IsKeyCell(n); }
EMSCRIPTEN_KEEPALIVE int cw_number_visible(int r) {
    return game && IsRow(r) && game->layout().NumberLabelVisible[Slot(r)];
}
EMSCRIPTEN_KEEPALIVE int cw_number_left(int r) {
    return game && IsRow(r) ? game->layout().NumberLabelLeft[Slot(r)] : 0;
}
EMSCRIPTEN_KEEPALIVE int cw_number_top(int r) {
    return game && IsRow(r) ? game->layout().NumberLabelTop[Slot(r)] : 0;
}
EMSCRIPTEN_KEEPALIVE int cw_picture_top(int r) {
    return game && IsRow(r) ? game->layout().PictureTop[Slot(r)] : 0;
}

// The events, as the window sends them (game.h).
EMSCRIPTEN_KEEPALIVE int cw_key_press(int n, int key) {
    return game ? game->EdKeyPress(n, static_cast<char32_t>(key)) : 0;
}
// 1 when the check finds the crossword solved: the message says so.
EMSCRIPTEN_KEEPALIVE int cw_key_up() {
    if (!game) return 0;
    const auto completion = game->EdKeyUp();
    if (completion) message = *completion;
    return completion.has_value();
}
EMSCRIPTEN_KEEPALIVE void cw_click(int n) {
    if (game) game->EdClick(n);
}
EMSCRIPTEN_KEEPALIVE void cw_replace_text(int n, const char* utf8) {
    if (game) game->ReplaceText(n, DecodeUtf8(utf8).value_or(U""));
}
EMSCRIPTEN_KEEPALIVE void cw_hint() {
    if (game) message = game->Button1Click();
}

// The play state after each event.
EMSCRIPTEN_KEEPALIVE int cw_cell_letter(int n) {
    return IsCell(n) ? static_cast<int>(game->state().cell(n).Letter) : 0;
}
// A COLORREF value (0x00BBGGRR); negative for the edit control's default colour.
EMSCRIPTEN_KEEPALIVE int cw_cell_color(int n) { return IsCell(n) ? game->state().cell(n).Color : 0; }
EMSCRIPTEN_KEEPALIVE int cw_picture_visible(int r) {
    return game && IsRow(r) && game->state().picture(r).Visible;
}
EMSCRIPTEN_KEEPALIVE int cw_picture_left(int r) {
    return game && IsRow(r) ? game->state().picture(r).Left : DesignPictureLeft;
}
EMSCRIPTEN_KEEPALIVE const char* cw_message_caption() { return Text(message.Caption); }
EMSCRIPTEN_KEEPALIVE const char* cw_message_text() { return Text(message.Text); }

// The letter pad: key i in 0..PadKeyCount-1, its character (BackspaceKey for
// erase) and its box in the pad; part 0 the key, 1..4 left, top, width, height.
EMSCRIPTEN_KEEPALIVE int cw_pad_key(int i, int part) {
    if (i < 0 || i >= PadKeyCount) return 0;
    const PadKey key = LetterPadKeys()[static_cast<std::size_t>(i)];
    switch (part) {
        case 0:
            return static_cast<int>(key.Key);
        case 1:
            return key.Place.Left;
        case 2:
            return key.Place.Top;
        case 3:
            return key.Place.Width;
        case 4:
            return key.Place.Height;
        default:
            return 0;
    }
}
// Sizes of the design: 0 the pad's width, 1 its height, 2 and 3 its place on
// the form, 4 «подсказка»'s left edge beside it, 5 the form's width; 6 the
// rows of a board, 7 the pad's keys.
EMSCRIPTEN_KEEPALIVE int cw_design(int which) {
    switch (which) {
        case 0:
            return PadWidth;
        case 1:
            return PadHeight;
        case 2:
            return LetterPadStart.Left;
        case 3:
            return LetterPadStart.Top;
        case 4:
            return HintButtonLeftBesidePad;
        case 5:
            return PlayingFormWidth;
        case 6:
            return RowCount;
        case 7:
            return PadKeyCount;
        default:
            return 0;
    }
}

}  // extern "C"
