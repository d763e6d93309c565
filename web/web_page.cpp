/*
 * Builds a single HTML page from a template, a crossword and the files the page needs, and writes
 * it to disk. WriteWebPage asks WebPage for the text, WebPage collects the parts from Qt resources
 * and draws a key, and AssembleWebPage fills the template's places, escaping or encoding each
 * value for where it lands. Building without CROSSWORD_WEB_PAGES leaves assembly available but
 * makes WebPage return nothing, which WriteWebPage turns into an error text.
 */
#include "web_page.h"

#include <QByteArray>
#include <QLocale>
#include <QResource>
#include <QString>

#include <cctype>
#include <chrono>
#include <random>
#include <vector>

#include "atomic_file.h"
#include "base64.h"
#include "page_puzzle.h"
#include "program_info.h"
#include "utf8.h"

namespace crossword {

namespace {

// Text for HTML's element content and attribute values.
std::string EscapeHtml(std::string_view text) {
    // One pass over the input, so the ampersand of an entity just written is not escaped again:
    // a<b becomes a&lt;b. Both kinds of quote are replaced, so the result fits an attribute quoted
    // either way.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A script as the content of a <script> element: nothing in it may end the
// element or open a comment there. "<\/" is "</" in any string or pattern.
std::string InlineScript(std::string_view script) {
    std::string out;
    out.reserve(script.size());
    for (std::size_t i = 0; i < script.size(); ++i) {
        const std::string_view rest = script.substr(i);
        // Only the script's side is lowercased, so word must be given in lower case; </SCRIPT then
        // matches as well.
        auto startsWith = [&](std::string_view word) {
            if (rest.size() < word.size()) return false;
            // The cast matters: std::tolower is undefined for negative values, which bytes of
            // non-ASCII UTF-8 become where char is signed.
            for (std::size_t k = 0; k < word.size(); ++k)
                if (std::tolower(static_cast<unsigned char>(rest[k])) != word[k]) return false;
            return true;
        };
        if (startsWith("</script") || startsWith("<!--")) {
            out += rest[1] == '!' ? "<\\!" : "<\\/";
            // Together with the loop's own step this passes both characters just replaced. The
            // rest of the word is copied as it stands, so </Script> becomes <\/Script>.
            ++i;
            continue;
        }
        out += script[i];
    }
    return out;
}

std::string InlineStyle(std::string_view style) {
    std::string out(style);
    // Two characters become three, and the search resumes after them: in a</b the match at 1 is
    // replaced and the next search starts at 4.
    for (std::size_t at = 0; (at = out.find("</", at)) != std::string::npos; at += 3)
        out.replace(at, 2, "<\\/");
    return out;
}

}  // namespace

std::string AssembleWebPage(const WebPageParts& parts, const Puzzle& puzzle, std::u32string_view credit,
                            std::uint32_t key) {
    auto value = [&](std::string_view name) -> std::string {
        if (name == "TITLE") return EscapeHtml(EncodeUtf8(puzzle.Title));
        if (name == "VERSION") return EscapeHtml(ProgramVersion);
        if (name == "STYLE") return InlineStyle(parts.Style);
        if (name == "SCRIPT") return InlineScript(parts.Script);
        if (name == "MODULE") return InlineScript(parts.Module);
        if (name == "CROSSWORD") return PackPagePuzzle(puzzle, credit, key);
        if (name == "FONT_SANS") return EncodeBase64(parts.SansRegular);
        if (name == "FONT_SANS_BOLD") return EncodeBase64(parts.SansBold);
        if (name == "FONT_SERIF_BOLD_ITALIC") return EncodeBase64(parts.SerifBoldItalic);
        if (name == "BACKGROUND") return EncodeBase64(parts.Background);
        if (name == "DIALOG_PICTURE") return EncodeBase64(parts.DialogPicture);
        if (name == "THUMBS_UP") return EncodeBase64(parts.ThumbsUp);
        // An unknown name goes back between its markers, so a misspelt place stays visible in the
        // page instead of vanishing.
        return "@@" + std::string(name) + "@@";
    };
    const std::string_view page = parts.Template;
    std::string out;
    out.reserve(page.size() + parts.Module.size() + 512 * 1024);
    std::size_t at = 0;
    while (true) {
        const std::size_t open = page.find("@@", at);
        // Markers are taken in pairs. In a@@TITLE@@b, open is 1 and close is 8, the name is the 5
        // characters from 3, and copying resumes at 10. A marker without a partner ends the loop,
        // and the tail is copied unchanged.
        const std::size_t close = open == std::string_view::npos ? open : page.find("@@", open + 2);
        if (close == std::string_view::npos) break;
        out += page.substr(at, open - at);
        out += value(page.substr(open + 2, close - open - 2));
        at = close + 2;
    }
    out += page.substr(at);
    return out;
}

#ifdef CROSSWORD_WEB_PAGES

namespace {

// A key of its own for each page. It guards nothing, so the clock does where
// the system has no source of randomness.
std::uint32_t NewKey() {
    try {
        return std::random_device()();
    } catch (const std::exception&) {
        // The cast keeps the low 32 bits of the tick count, the part that changes fastest.
        return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

}  // namespace

bool CanWriteWebPages() { return true; }

std::optional<std::string> WebPage(const Puzzle& puzzle, std::u32string_view credit) {
    // Each kept alive until the page is made; the resources carry no language.
    std::vector<QByteArray> kept;
    // The view returned points into the bytes held by kept, so it must not outlive that vector. A
    // missing resource gives an empty array, which is detected after all parts are read.
    auto part = [&](const char* path) -> std::string_view {
        const QResource resource(QString::fromLatin1(path), QLocale::c());
        kept.push_back(resource.isValid() ? resource.uncompressedData() : QByteArray());
        return {kept.back().constData(), static_cast<std::size_t>(kept.back().size())};
    };
    // Room for all ten parts, so the vector does not reallocate while views are being handed out.
    // The list below must follow the field order of WebPageParts: every field is a string_view, so
    // a swapped pair would still compile.
    kept.reserve(10);
    const WebPageParts parts{
        part(":/web/page.html"),
        part(":/web/page.css"),
        part(":/web/page.js"),
        part(":/web/crossword_module.js"),
        part(":/web/LiberationSans-Regular.woff2"),
        part(":/web/LiberationSans-Bold.woff2"),
        part(":/web/LiberationSerif-BoldItalic.woff2"),
        part(":/pictures/background.jpg"),
        part(":/pictures/dialog.jpg"),
        part(":/pictures/thumbsup.gif"),
    };
    // One missing or empty part gives up the whole page, before any key is drawn.
    for (const QByteArray& bytes : kept)
        if (bytes.isEmpty()) return std::nullopt;
    return AssembleWebPage(parts, puzzle, credit, NewKey());
}

#else

bool CanWriteWebPages() { return false; }

std::optional<std::string> WebPage(const Puzzle&, std::u32string_view) { return std::nullopt; }

#endif

std::optional<std::string> WriteWebPage(const std::string& path, const Puzzle& puzzle,
                                        std::u32string_view credit) {
    const auto page = WebPage(puzzle, credit);
    // Returns before the path is touched, so an existing file there stays as it was.
    if (!page) return std::string(NoWebPagesText);
    return WriteFileAtomically(path, *page);
}

}  // namespace crossword
