#include "text_fit.h"

#include <QFontMetrics>

#include <cstddef>

#include "board_layout.h"
#include "qt_text.h"

namespace crossword {

namespace {

// About how many letters at the end of the text its line has no room for,
// measured in the line's font: the last letters' advances add up to what
// the text is wider than the line; 0 when it fits.
std::size_t LettersOver(const QFont& font, int width, std::u32string_view text) {
    const QFontMetrics metrics(font);
    int over = metrics.horizontalAdvance(ToQString(text)) - width;
    std::size_t letters = 0;
    for (; over > 0 && letters < text.size(); ++letters)
        over -= metrics.horizontalAdvance(ToQString(text.substr(text.size() - 1 - letters, 1)));
    return letters;
}

}  // namespace

std::vector<TextTooLong> MeasureTexts(const PuzzleFile& file) {
    std::vector<TextTooLong> tooLong;
    if (const auto over = LettersOver(TitleFont(), TitleWidth, file.puzzle().Title))
        tooLong.push_back({file.TitleLine(), FileText::Title, over});
    if (file.Credit())
        if (const auto over = LettersOver(CreditFont(), CreditWidth, *file.Credit()))
            tooLong.push_back({file.CreditLine(), FileText::Credit, over});
    const BoardLayout layout = ComputeBoardLayout(file.puzzle(), PlayingFormWidth);
    for (int r = 1; r <= RowCount; ++r)
        if (const auto over =
                LettersOver(ClueLineFont(), ClueLineWidth, layout.ClueLines[static_cast<std::size_t>(r - 1)]))
            tooLong.push_back({file.RowLine(r), FileText::Clue, over});
    return tooLong;
}

std::vector<FileError> TextsTooLong(const PuzzleFile& file) {
    std::vector<FileError> errors;
    for (const TextTooLong& t : MeasureTexts(file))
        errors.push_back({t.line, FileErrorKind::TextTooLong, TextTooLongMessage(t.text, t.letters)});
    return errors;
}

}  // namespace crossword
