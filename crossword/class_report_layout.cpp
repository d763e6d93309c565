/*
 * Lays out a class's results as printable sheets: a title, a table of the shown lines under
 * repeated column headings, a closing summary and page numbers. Positions run downwards as a y
 * value that each drawing step takes as its top and returns as the next free position, while texts
 * and rules gather in the page. The table is paged first, the summary continues from the last
 * page's Bottom, and numbering comes last because it needs the final page count. Widths and
 * ascents come from the caller's SheetMeasure.
 */
#include "class_report_layout.h"

#include <algorithm>

#include "text_wrap.h"
#include "utf8.h"
#include "visible_text.h"

namespace crossword {

namespace {

constexpr double TitleSize = 6.4;
constexpr double HeadingLineSize = 3.5;
constexpr double PageNumberSize = 3.0;
constexpr double LineSpacing = 1.25;
constexpr double CellGap = 1.5;  // between a cell's text and the next column
constexpr double TextLeft = SheetMargin;
constexpr double TextRight = SheetWidth - SheetMargin;
constexpr double PageBottom = SheetHeight - SheetMargin;

// Serves one report: Write moves the pages out at the end. The heading and the measure are held by
// reference and must outlive the call.
class ReportWriter {
public:
    ReportWriter(const ClassReportHeading& heading, const SheetMeasure& measure)
        : heading_(heading), measure_(measure), lineHeight_(ReportTextSize * LineSpacing + 1.2) {}

    std::vector<SheetPage> Write(const ClassTable& table) {
        const auto& lines = table.Shown();
        std::size_t next = 0;
        // The body runs at least once, so a table without lines still gets a page with title and
        // headings. Since next advances only in the inner loop, the title and headings must leave
        // room for at least one line.
        do {
            SheetPage& page = pages_.emplace_back();
            double y = Top(page, pages_.size() == 1);
            y = ColumnHeadings(page, y);
            // Room for the page's number at the bottom.
            const double bottom = PageBottom - PageNumberSize * LineSpacing - 2;
            while (next < lines.size() && y + lineHeight_ <= bottom) y = Line(page, y, *lines[next++]);
            page.Bottom = y;
        } while (next < lines.size());
        SummaryAtTheEnd(table.Summary());
        NumberPages();
        return std::move(pages_);
    }

private:
    SheetText Text(SheetRole role, SheetFont font, double size, std::u32string text, double left,
                   double baseline) const {
        // Measured before the text is moved into the result.
        const double width = measure_.Width(font, size, text);
        return {role, font, size, left, baseline, width, std::move(text)};
    }

    // The text, cut with «…» to fit the width.
    std::u32string Fitted(SheetFont font, double size, std::u32string text, double width) const {
        if (measure_.Width(font, size, text) <= width) return text;
        // Binary search for the longest prefix that fits together with «…»: fits is a length known
        // to fit, or 0, and over one that does not. If 6 of 10 characters fit, the pair goes 0/10,
        // 5/10, 5/7, 6/7 and 6 are kept. When nothing fits, the result is «…» alone, whatever its
        // width.
        std::size_t fits = 0, over = text.size();
        while (over - fits > 1) {
            const std::size_t mid = (fits + over) / 2;
            if (measure_.Width(font, size, text.substr(0, mid) + U"…") <= width) {
                fits = mid;
            } else {
                over = mid;
            }
        }
        return text.substr(0, fits) + U"…";
    }

    double Centred(SheetPage& page, SheetRole role, SheetFont font, double size, std::u32string text,
                   double top) const {
        text = Fitted(font, size, std::move(text), TextRight - TextLeft);
        // Left is 0 for now, because centring needs the measured width.
        SheetText line = Text(role, font, size, std::move(text), 0, top + measure_.Ascent(font, size));
        line.Left = (SheetWidth - line.Width) / 2;
        page.Texts.push_back(std::move(line));
        return top + size * LineSpacing;
    }

    double Top(SheetPage& page, bool first) const {
        // Later pages repeat the title in the smaller heading size and leave out the credit lines.
        double y = Centred(page, SheetRole::Title, SheetFont::SerifBoldItalic,
                           first ? TitleSize : HeadingLineSize, U"Результаты класса", SheetMargin);
        if (!first) return y + 2;
        y += 1;
        // An empty line takes no height, so the lines after it move up.
        for (const std::string& line : {heading_.Crossword, heading_.Folder, heading_.Made})
            if (!line.empty())
                y = Centred(page, SheetRole::Credit, SheetFont::Sans, HeadingLineSize, DecodeUtf8Lossy(line),
                            y);
        return y + 4;
    }

    double Row(SheetPage& page, double top, SheetRole role, SheetFont font,
               const std::array<std::string, ClassColumnCount>& cells) const {
        // Cells are placed by their baseline, which lies one ascent below the row's top; the whole
        // row shares it.
        const double baseline = top + measure_.Ascent(font, ReportTextSize);
        double left = TextLeft;
        for (int c = 0; c < ClassColumnCount; ++c) {
            const double width = ReportColumnWidths[c];
            // The gap keeps a cut text clear of its right neighbour; the last column has none and
            // uses its full width.
            std::u32string text =
                Fitted(font, ReportTextSize, DecodeUtf8Lossy(cells[static_cast<std::size_t>(c)]),
                       width - (c + 1 < ClassColumnCount ? CellGap : 0));
            if (!text.empty())
                page.Texts.push_back(Text(role, font, ReportTextSize, std::move(text), left, baseline));
            // Advances for an empty cell too, so the columns stay aligned.
            left += width;
        }
        const double bottom = top + lineHeight_;
        page.Rules.push_back({TextLeft, TextRight, bottom - 0.6});
        return bottom;
    }

    double ColumnHeadings(SheetPage& page, double top) const {
        std::array<std::string, ClassColumnCount> titles;
        for (int c = 0; c < ClassColumnCount; ++c)
            titles[static_cast<std::size_t>(c)] = ColumnTitle(static_cast<ClassColumn>(c));
        const double bottom = Row(page, top, SheetRole::Heading, SheetFont::SansBold, titles);
        // Under the headings, a second line close under the first: a double rule.
        page.Rules.push_back({TextLeft, TextRight, bottom - 0.1});
        return bottom + 0.5;
    }

    double Line(SheetPage& page, double top, const ClassLine& line) const {
        return Row(page, top, SheetRole::Clue, SheetFont::Sans, line.Shown);
    }

    // The sum under the last line, wrapped; on a page of its own where the last has no room.
    void SummaryAtTheEnd(const ClassSummary& summary) {
        const auto font = SheetFont::Sans;
        const MeasureWidth width = [&](std::u32string_view text) {
            return measure_.Width(font, HeadingLineSize, text);
        };
        const auto lines = WrapText(DecodeUtf8Lossy(SummaryText(summary)), TextRight - TextLeft, width);
        const double height = static_cast<double>(lines.size()) * HeadingLineSize * LineSpacing;
        // A pointer rather than a reference, since it must move to the new page; adding a page may
        // also relocate the existing ones.
        SheetPage* page = &pages_.back();
        double y = page->Bottom + 3;
        // The summary is kept whole: if its full height does not fit, all of it goes to the new
        // page, which has the short title but no column headings.
        if (y + height > PageBottom - PageNumberSize * LineSpacing - 2) {
            page = &pages_.emplace_back();
            y = Top(*page, false);
        }
        for (const auto& line : lines) {
            page->Texts.push_back(Text(SheetRole::Task, font, HeadingLineSize, line, TextLeft,
                                       y + measure_.Ascent(font, HeadingLineSize)));
            y += HeadingLineSize * LineSpacing;
        }
        page->Bottom = y;
    }

    void NumberPages() {
        const std::size_t count = pages_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string number = "Лист " + std::to_string(i + 1) + " из " + std::to_string(count);
            // PageBottom serves as the baseline here, and Left is set afterwards, once the width
            // is known, to align the number with the right margin.
            SheetText text = Text(SheetRole::Label, SheetFont::Sans, PageNumberSize, DecodeUtf8Lossy(number),
                                  0, PageBottom);
            text.Left = TextRight - text.Width;
            pages_[i].Texts.push_back(std::move(text));
        }
    }

    const ClassReportHeading& heading_;
    const SheetMeasure& measure_;
    const double lineHeight_;
    std::vector<SheetPage> pages_;
};

}  // namespace

ClassReportHeading ReportHeadingFor(const ClassTable& table, std::string_view folder, std::int64_t now) {
    ClassReportHeading heading;
    const auto crosswords = table.Crosswords();
    const CrosswordChoice* shown = nullptr;
    // Names the filtered crossword if a filter is set, otherwise the only one there is. With
    // several and no filter, shown stays null and the heading says that all are included; with
    // none the line is empty and Top skips it.
    for (const CrosswordChoice& choice : crosswords)
        if (table.Filter() ? choice.Id == *table.Filter() : crosswords.size() == 1) shown = &choice;
    heading.Crossword = shown                ? "Кроссворд: «" + shown->Name + "»"
                        : crosswords.empty() ? ""
                                             : "Кроссворды: все";
    heading.Folder = "Папка: " + VisibleName(folder);
    heading.Made = "Составлен " + LocalTimeText(now);
    return heading;
}

std::vector<SheetPage> LayOutClassReport(const ClassTable& table, const ClassReportHeading& heading,
                                         const SheetMeasure& measure) {
    return ReportWriter(heading, measure).Write(table);
}

}  // namespace crossword
