// The game's own fontconfig configuration: the folders of the fonts the
// window draws with and the few rules that resolve them, taken from the
// system's configuration (the teacher's own settings included) and kept in
// the cache folder. With it Qt matches the window's fonts among a few dozen
// fonts by a few rules instead of among every font of the computer by
// every rule of the system, and a cold font cache scans only those folders.
//
// It is used only where it draws exactly what the system's configuration
// would: when every character of the crossword's texts is in the design
// font it is drawn in, so that no text needs a fallback font. A text that
// needs one (a check mark or an emoji in a clue, where the design font has
// none) gets the system's configuration, with all its fonts.
#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle.h"

namespace crossword {

// A font the game's windows draw with, as fontconfig is asked for it; the
// design's QFonts in design_fonts.h and text_fit.h, and Qt's default font
// (no family).
struct DesignFontRequest {
    std::string_view Family;
    double PixelSize;
    bool Bold;
    bool Italic;
};

// Every font the game's windows ask for.
const std::vector<DesignFontRequest>& DesignFontRequests();
inline constexpr DesignFontRequest TitleFontRequest{"Times New Roman", 37, true, true};
inline constexpr DesignFontRequest ClueFontRequest{"Arial", 16, false, false};
inline constexpr DesignFontRequest CreditFontRequest{"Arial", 13, false, false};

// Texts of a crossword, each with the font it is drawn in.
struct DesignText {
    DesignFontRequest Font;
    std::u32string Text;
};
// The title, the credit line and the clues of a crossword.
std::vector<DesignText> DesignTextsOf(const Puzzle& puzzle, std::u32string_view credit);

// Where the configuration is kept: $XDG_CACHE_HOME/crossword-zelmarit/fonts.conf
// ($HOME/.cache where XDG_CACHE_HOME is unset); empty without a home.
std::string DesignFontConfigPath();

// The configuration's text for the system configuration `system`: a header
// that names every file and folder it was made from, with their stamps,
// then the fontconfig XML. Nothing where a path cannot be written in it.
std::optional<std::string> DesignFontConfigText(FcConfig* system);

// Whether the header of a configuration's text still describes the
// system's files and folders: nothing of them changed since it was written.
bool DesignFontConfigCurrent(std::string_view text);

// Whether every character of each text is in the font that config gives for
// its request.
bool DrawnWithoutFallback(FcConfig* config, const std::vector<DesignText>& texts);

// Sets up fontconfig for the game, before Qt uses any font: the game's own
// configuration where it is current and draws `texts` without a fallback,
// the system's otherwise (and always where the environment names a
// configuration of its own, FONTCONFIG_FILE or FONTCONFIG_PATH). A missing
// or outdated configuration is written anew for the next start. True when
// the game's own is in use.
bool SetUpDesignFonts(const std::vector<DesignText>& texts);

// Where the game's own configuration is in use: gives Qt, as application
// fonts, the system's fonts for the characters of `text` that none of its
// fonts has, so that a text not known at the start (a notice from a second
// start) falls back to the system's fonts as with the system's
// configuration. Needs the QGuiApplication.
void AddSystemFontsFor(std::u32string_view text);

}  // namespace crossword
