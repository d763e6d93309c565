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

std::vector<FileError> TextsTooLong(const PuzzleFile& file) {
    std::vector<FileError> errors;
    if (const auto over = LettersOver(TitleFont(), TitleWidth, file.puzzle().Title))
        errors.push_back(
            {file.TitleLine(), FileErrorKind::TextTooLong, TextTooLongMessage(FileText::Title, over)});
    if (file.Credit())
        if (const auto over = LettersOver(CreditFont(), CreditWidth, *file.Credit()))
            errors.push_back(
                {file.CreditLine(), FileErrorKind::TextTooLong, TextTooLongMessage(FileText::Credit, over)});
    const BoardLayout layout = ComputeBoardLayout(file.puzzle(), PlayingFormWidth);
    for (int r = 1; r <= RowCount; ++r)
        if (const auto over =
                LettersOver(ClueLineFont(), ClueLineWidth, layout.ClueLines[static_cast<std::size_t>(r - 1)]))
            errors.push_back(
                {file.RowLine(r), FileErrorKind::TextTooLong, TextTooLongMessage(FileText::Clue, over)});
    return errors;
}

}  // namespace crossword
