#include "web_page.h"

#include <gtest/gtest.h>

#include <regex>

#include "answer_check.h"
#include "page_puzzle.h"
#include "utf8.h"

namespace crossword {
namespace {

// A template with every place, and parts that look like what they must not be.
const std::string Template =
    "<title>@@TITLE@@</title><style>@@STYLE@@</style>"
    "<script type=\"text/plain\" id=\"crossword\">@@CROSSWORD@@</script>"
    "<script>@@MODULE@@</script><script>@@SCRIPT@@</script>"
    "[@@FONT_SANS@@|@@FONT_SANS_BOLD@@|@@FONT_SERIF_BOLD_ITALIC@@|@@BACKGROUND@@|@@DIALOG_PICTURE@@|"
    "@@THUMBS_UP@@] @@UNKNOWN@@ @@";

WebPageParts Parts() {
    WebPageParts parts;
    parts.Template = Template;
    parts.Style = "p { content: \"</style>\"; }";
    parts.Script = "const place = \"@@TITLE@@\"; const end = \"</script>\"; /* <!-- */";
    parts.Module = "var m = \"</SCRIPT>\";";
    parts.SansRegular = "a";
    parts.SansBold = "ab";
    parts.SerifBoldItalic = "abc";
    parts.Background = "\xFF\xD8";
    parts.DialogPicture = "\xFF\xD9";
    parts.ThumbsUp = "GIF";
    return parts;
}

std::string Between(const std::string& page, const std::string& open, const std::string& close) {
    const auto start = page.find(open);
    if (start == std::string::npos) return {};
    const auto end = page.find(close, start + open.size());
    return page.substr(start + open.size(), end - start - open.size());
}

TEST(WebPage, FillsEveryPlaceOfTheTemplateOnce) {
    const std::string page = AssembleWebPage(Parts(), BuiltInPuzzle, U"", 5);
    // The pictures and fonts as base64; a place the page does not know stays as it is.
    EXPECT_NE(page.find("[YQ==|YWI=|YWJj|/9g=|/9k=|R0lG] @@UNKNOWN@@ @@"), std::string::npos) << page;
    // A place inside an inserted part is not read again: the script keeps its text.
    EXPECT_NE(page.find("const place = \"@@TITLE@@\""), std::string::npos);
    const auto crossword = UnpackPagePuzzle(Between(page, "id=\"crossword\">", "</script>"));
    ASSERT_TRUE(crossword.has_value());
    EXPECT_EQ(crossword->puzzle().Title, BuiltInPuzzle.Title);
}

// Nothing inserted ends its element early: the title is text, the scripts
// and the style cannot close themselves, nor open a comment.
TEST(WebPage, InsertedTextsCannotEndTheirElements) {
    Puzzle puzzle = BuiltInPuzzle;
    puzzle.Title = U"</title><script>alert('x')</script> & \"Физика\"";
    const std::string page = AssembleWebPage(Parts(), puzzle, U"", 5);
    EXPECT_NE(page.find("<title>&lt;/title&gt;&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; "
                        "&quot;Физика&quot;</title>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("const end = \"<\\/script>\"; /* <\\!-- */"), std::string::npos) << page;
    EXPECT_NE(page.find("var m = \"<\\/SCRIPT>\";"), std::string::npos) << page;
    EXPECT_NE(page.find("content: \"<\\/style>\""), std::string::npos) << page;
    EXPECT_EQ(std::regex_search(page, std::regex("<script>alert")), false);
}

// The program's own page: its parts compiled in, the answers not readable
// in it, the policy that refuses everything not inline.
TEST(WebPage, TheProgramsPageIsOneFileThatFetchesNothing) {
    if (!CanWriteWebPages()) GTEST_SKIP() << NoWebPagesText;
    const auto page = WebPage(BuiltInPuzzle, U"Учитель");
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->find("@@"), std::string::npos) << "every place filled";
    EXPECT_NE(page->find("content=\"default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval';"),
              std::string::npos);
    for (const auto& row : BuiltInPuzzle.Rows)
        EXPECT_EQ(page->find(EncodeUtf8(row.Answer)), std::string::npos) << EncodeUtf8(row.Answer);
    // The messages are the core's, from the module: the page's script has none of its own.
    for (const auto text : {HintCaption, DoneCaption, DoneText, DoneWithHintsText})
        EXPECT_EQ(page->find(EncodeUtf8(text)), std::string::npos) << EncodeUtf8(text);
    // Nothing refers to another file or address.
    EXPECT_FALSE(std::regex_search(*page, std::regex(R"((src|href)\s*=\s*["']?(https?:|//|file:))")));
    EXPECT_FALSE(std::regex_search(*page, std::regex(R"(url\(\s*["']?(https?:|//|file:))")));
    EXPECT_LT(page->size(), 1024u * 1024u);
    // Two pages of one crossword scramble it with keys of their own.
    EXPECT_NE(Between(*page, "id=\"crossword\">", "</script>"),
              Between(*WebPage(BuiltInPuzzle, U"Учитель"), "id=\"crossword\">", "</script>"));
}

}  // namespace
}  // namespace crossword
