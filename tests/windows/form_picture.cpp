// Draws the game window as a start of the program draws it, with the fonts
// set up one way, for the design fonts' tests (design_fonts_test.cpp):
//
//   form_picture game|system OUT.png [CLUE [NOTICE]]
//
// `game` sets fontconfig up as the game does (SetUpDesignFonts with the
// crossword's texts), `system` with the system's configuration alone. The
// crossword is the built-in one, or, given CLUE, one whose first row has
// that clue. The window is drawn at 1024 × 768 into OUT.png, and with a
// CLUE the maker's preview of the same crossword into OUT.png's name with
// "-preview" before its extension. It prints which configuration was in use ("fonts: game"
// or "fonts: system") and how many glyphs of the first clue line come out
// as .notdef boxes, after Qt's fallback ("notdef: N"); given a NOTICE (an
// empty CLUE is the built-in crossword), how many of the notice's, in Qt's
// own font, as the game shows a second start's notice ("notice notdef: N").
#include <QApplication>
#include <QFileInfo>
#include <QGlyphRun>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "Unit1.h"
#include "Unit2.h"
#include "credit.h"
#include "design_font_config.h"
#include "maker_preview.h"
#include "qt_text.h"
#include "text_fit.h"
#include "utf8.h"

namespace {

using namespace crossword;

// Glyph 0 of a TrueType or OpenType font is its .notdef glyph: a box.
int NotdefGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int boxes = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes()) boxes += glyph == 0 ? 1 : 0;
    return boxes;
}

// The window as the maker's preview draws it: centred on a 1024 × 768 monitor.
QImage FormPicture(const Puzzle& puzzle, std::optional<std::u32string_view> credit) {
    TForm1 form(MonitorGeometry{0, 0, 1024, 768}, puzzle, credit);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.ClientArea->move((1024 - form.ClientArea->width()) / 2, (768 - form.ClientArea->height()) / 2);
    QImage picture(1024, 768, QImage::Format_RGB32);
    form.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || (std::strcmp(argv[1], "game") != 0 && std::strcmp(argv[1], "system") != 0)) {
        std::fprintf(stderr, "usage: form_picture game|system OUT.png [CLUE [NOTICE]]\n");
        return 2;
    }
    std::optional<PuzzleFile> file;
    if (argc > 3 && argv[3][0] != '\0') {
        auto parsed = ParsePuzzleFile(std::string("title: Кроссворд\n1. [к]от | ") + argv[3] +
                                      "\n2. с[о]к | Напиток.\n");
        if (!parsed.Errors.empty()) {
            std::fprintf(stderr, "form_picture: %s", FormatFileErrors("clue", parsed.Errors).c_str());
            return 2;
        }
        file = std::move(parsed.File);
    }
    bool game = false;
    if (std::strcmp(argv[1], "game") == 0) {
        const auto credit = DecodeUtf8(CreditLine);
        game = SetUpDesignFonts(file ? DesignTextsOf(file->puzzle(), file->ShownCredit())
                                     : DesignTextsOf(BuiltInPuzzle, credit.value_or(U"")));
    } else {
        FcInit();
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    const Puzzle& puzzle = file ? file->puzzle() : BuiltInPuzzle;
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QImage picture =
        FormPicture(puzzle, file ? std::optional<std::u32string_view>(file->ShownCredit()) : std::nullopt);
    if (!picture.save(out, "PNG")) return 1;

    if (file) {
        // The maker's preview of the same crossword, built as the maker builds it.
        MakerPreview preview;
        preview.ShowCrossword(*file, {});
        const QFileInfo info(out);
        if (!preview.frame().save(info.path() + "/" + info.completeBaseName() + "-preview.png", "PNG"))
            return 1;
    }

    if (argc > 4) {
        const QString notice = QString::fromUtf8(argv[4]);
        AddSystemFontsFor(ToU32(notice));
        std::printf("notice notdef: %d\n", NotdefGlyphs(notice, QGuiApplication::font()));
    }
    std::printf("fonts: %s\n", game ? "game" : "system");
    std::printf("notdef: %d\n", NotdefGlyphs(ToQString(puzzle.row(1).Clue), ClueLineFont()));
    return 0;
}
