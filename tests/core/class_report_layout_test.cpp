/*
 * Checks the pages of the class report without a printer or real fonts. Attempts become lines of a
 * table, the table is laid out with a made-up measure of text, and the tests read the placed texts
 * back by their role and position. They cover a report of several pages, texts too long for their
 * column, an empty table and the wording of the heading. Positions are compared with a small
 * tolerance, since they are sums of fractions.
 */
#include "class_report_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "utf8.h"

namespace crossword {
namespace {

// Every character half an em wide.
class FixedPitch : public SheetMeasure {
public:
    // The same for every font, so the layout can be worked out by hand: ten characters at size 12
    // take 0.5 * 12 * 10 = 60.
    double Width(SheetFont, double size, std::u32string_view text) const override {
        return 0.5 * size * static_cast<double>(text.size());
    }
    double Ascent(SheetFont, double size) const override { return 0.9 * size; }
    double CapHeight(SheetFont, double size) const override { return 0.7 * size; }
};

constexpr double Epsilon = 1e-6;

// Counting from 1000 keeps the numbers at four digits, so sorting by text agrees with sorting by
// number: "1002" comes before "1010", while a bare "10" would come before "2". One row of three is
// solved.
ResultRecord Attempt(int n) {
    ResultRecord r;
    r.Pupil = "Ученик " + std::to_string(1000 + n);
    r.Class = "5Б";
    r.CrosswordTitle = "Растения";
    r.CrosswordSha256 = std::string(64, 'a');
    r.StartedAt = 1798877700 + n;
    r.Seconds = 60 * n;
    r.Rows = {{10, true}, {}, {}};
    return r;
}

// The texts of one role, in the order the page holds them.
std::vector<std::string> TextsOf(const SheetPage& page, SheetRole role) {
    std::vector<std::string> texts;
    for (const SheetText& t : page.Texts)
        if (t.Role == role) texts.push_back(EncodeUtf8(t.Text));
    return texts;
}

// Three lines, none of them empty, which is why the first page must hold three Credit texts.
const ClassReportHeading Heading{"Кроссворд: «Растения»", "Папка: /srv/lab/results",
                                 "Составлен 02.01.2027 09:30"};

// Lays out 101 lines, a hundred attempts and one file that couldn't be read, then gathers the
// pupils' names from page after page. Matching them with the table's own order shows that no line
// is lost, repeated or moved at a page break.
TEST(ClassReportLayout, PagesHoldEveryLineInOrderWithHeadingsAndNumbers) {
    ClassTable table;
    for (int n = 0; n < 100; ++n) table.Put(LineOfRecord("f" + std::to_string(n), Attempt(n)));
    table.Put(LineOfUnreadFile("broken", "строка 1: это не запись"));
    table.SortBy(ClassColumn::Pupil, SortOrder::Ascending);
    const auto pages = LayOutClassReport(table, Heading, FixedPitch{});
    // Three pages at least, so that there is one in the middle, neither first nor last.
    ASSERT_GE(pages.size(), 3u);

    std::vector<std::string> pupils;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const SheetPage& page = pages[p];
        EXPECT_EQ(TextsOf(page, SheetRole::Title), std::vector<std::string>{"Результаты класса"});
        EXPECT_EQ(TextsOf(page, SheetRole::Label),
                  std::vector<std::string>{"Лист " + std::to_string(p + 1) + " из " +
                                           std::to_string(pages.size())});
        const auto headings = TextsOf(page, SheetRole::Heading);
        // Stops the test here on a wrong count, before front() is called on what may be an empty
        // list.
        ASSERT_EQ(headings.size(), static_cast<std::size_t>(ClassColumnCount));
        EXPECT_EQ(headings.front(), "Ученик");
        // The folder and the crossword on the first page only.
        EXPECT_EQ(TextsOf(page, SheetRole::Credit).size(), p == 0 ? 3u : 0u);
        for (const SheetText& t : page.Texts) {
            EXPECT_GE(t.Left, SheetMargin - Epsilon) << EncodeUtf8(t.Text);
            EXPECT_LE(t.Left + t.Width, SheetWidth - SheetMargin + Epsilon) << EncodeUtf8(t.Text);
            EXPECT_LE(t.Baseline, SheetHeight - SheetMargin + Epsilon) << EncodeUtf8(t.Text);
            // The cells of a line share the Clue role, so the pupil's is told by its place at the
            // left margin.
            if (t.Role == SheetRole::Clue && t.Left < SheetMargin + Epsilon)
                pupils.push_back(EncodeUtf8(t.Text));
        }
        // The sum under the last line of the last page.
        EXPECT_EQ(TextsOf(page, SheetRole::Task).empty(), p + 1 < pages.size());
    }
    std::vector<std::string> expected;
    for (const ClassLine* line : table.Shown()) expected.push_back(line->Shown[0]);
    // The unread file comes last despite the ascending sort, where its Latin name would put it
    // before the Cyrillic ones.
    EXPECT_EQ(pupils, expected);
    EXPECT_EQ(expected.back(), "broken");
    // The sum says 100, not 101: an unread file is no attempt.
    EXPECT_TRUE(TextsOf(pages.back(), SheetRole::Task).front().starts_with("Попыток: 100,"));
}

// Overfills two columns in different ways: the name is one run of 150 letters with no space to
// break at, the title is several words.
TEST(ClassReportLayout, CutsATextToItsColumn) {
    ClassTable table;
    ResultRecord r = Attempt(1);
    r.Pupil = std::string(150, 'W');
    r.CrosswordTitle = "Очень длинное название кроссворда о растениях";
    table.Put(LineOfRecord("f", r));
    const auto pages = LayOutClassReport(table, Heading, FixedPitch{});
    ASSERT_EQ(pages.size(), 1u);
    const auto cells = TextsOf(pages[0], SheetRole::Clue);
    ASSERT_GE(cells.size(), 3u);
    const FixedPitch measure;
    // Walks the columns by adding up their widths and checks the cells that begin at each left
    // edge.
    double left = SheetMargin;
    for (int c = 0; c < ClassColumnCount; ++c) {
        for (const SheetText& t : pages[0].Texts) {
            if (t.Role != SheetRole::Clue || std::abs(t.Left - left) > Epsilon) continue;
            EXPECT_LE(t.Width, ReportColumnWidths[c] + Epsilon) << EncodeUtf8(t.Text);
            // The stored width must be that of the text as cut, not of the whole one.
            EXPECT_DOUBLE_EQ(t.Width, measure.Width(t.Font, t.Size, t.Text));
        }
        left += ReportColumnWidths[c];
    }
    EXPECT_TRUE(cells[0].ends_with("…"));
    EXPECT_TRUE(cells[2].starts_with("Очень") && cells[2].ends_with("…")) << cells[2];
}

// An empty heading gives no Credit texts at all, but the page and its line of zeros are still
// there.
TEST(ClassReportLayout, AnEmptyTableIsOnePageWithItsSum) {
    const auto pages = LayOutClassReport(ClassTable(), ClassReportHeading{}, FixedPitch{});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(TextsOf(pages[0], SheetRole::Clue).size(), 0u);
    EXPECT_EQ(TextsOf(pages[0], SheetRole::Credit).size(), 0u);
    EXPECT_EQ(TextsOf(pages[0], SheetRole::Task),
              std::vector<std::string>{"Попыток: 0, учеников: 0, решили: 0, подсказок: 0"});
}

TEST(ClassReportLayout, HeadingNamesTheCrosswordShown) {
    ClassTable table;
    table.Put(LineOfRecord("a", Attempt(1)));
    EXPECT_EQ(ReportHeadingFor(table, "/srv/lab", 0).Crossword, "Кроссворд: «Растения»");
    // 0xFF can't occur in UTF-8, so the folder's name shows the byte's value in its place.
    EXPECT_EQ(ReportHeadingFor(table, "/srv/\xFF", 0).Folder, "Папка: /srv/<0xFF>");
    ResultRecord other = Attempt(2);
    other.CrosswordTitle = "Материки";
    other.CrosswordSha256 = std::string(64, 'b');
    table.Put(LineOfRecord("b", other));
    // With two crosswords in the table none can be named, until the filter below leaves one of
    // them.
    EXPECT_EQ(ReportHeadingFor(table, "/srv/lab", 0).Crossword, "Кроссворды: все");
    table.FilterBy(std::string(64, 'b'));
    EXPECT_EQ(ReportHeadingFor(table, "/srv/lab", 0).Crossword, "Кроссворд: «Материки»");
    EXPECT_EQ(ReportHeadingFor(ClassTable(), "/srv/lab", 0).Crossword, "");
}

}  // namespace
}  // namespace crossword
