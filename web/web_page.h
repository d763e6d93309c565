// The crossword as one web page that plays offline: the template filled with
// the crossword, the module of the game's rules, the fonts and the pictures,
// all inline. Nothing in it is fetched, from the network or from disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle.h"

namespace crossword {

// What a page is made of; the pictures and fonts as their files' bytes.
struct WebPageParts {
    std::string_view Template;  // page.html, with its @@NAME@@ places
    std::string_view Style;
    std::string_view Script;
    std::string_view Module;  // Emscripten's JavaScript, the WebAssembly inside it
    std::string_view SansRegular, SansBold, SerifBoldItalic;  // WOFF2
    std::string_view Background, DialogPicture;               // JPEG
    std::string_view ThumbsUp;                                // GIF
};

// The page for the crossword with the credit line under its title; the key
// scrambles the crossword's data (page_puzzle.h). Only the template is
// searched for places: nothing inserted is read again.
std::string AssembleWebPage(const WebPageParts& parts, const Puzzle& puzzle, std::u32string_view credit,
                            std::uint32_t key);

// Whether this build carries the page's parts: it was built with Emscripten.
bool CanWriteWebPages();
// The one line that says it cannot, in Russian.
inline constexpr std::string_view NoWebPagesText =
    "эта сборка программы не умеет записывать веб-страницы: её собрали без Emscripten";

// The page from the program's own parts, with a new key each time; nothing
// when this build has no parts. Needs no Qt application.
std::optional<std::string> WebPage(const Puzzle& puzzle, std::u32string_view credit);

// Writes the page whole or not at all (WriteFileAtomically); why it could
// not, in Russian, or nothing.
std::optional<std::string> WriteWebPage(const std::string& path, const Puzzle& puzzle,
                                        std::u32string_view credit);

}  // namespace crossword
