#include "text_fit.h"

#include <QFontMetrics>

#include <algorithm>

#include <string>

#include "board_layout.h"
#include "qt_text.h"

namespace crossword {

namespace {

// How many pixels wider than width the text is in the font; 0 when it fits.
int Overflow(const QFont& font, int width, std::u32string_view text) {
    return std::max(0, QFontMetrics(font).horizontalAdvance(ToQString(text)) - width);
}

std::string Shorten(const char* what, int overflow, const char* pronoun) {
    return std::string(what) + " длиннее на " + std::to_string(overflow) + " пикс.; сократите " + pronoun;
}

}  // namespace

std::vector<FileError> TextsTooLong(const PuzzleFile& file) {
    std::vector<FileError> errors;
    if (const int over = Overflow(TitleFont(), TitleWidth, file.puzzle().Title))
        errors.push_back({file.TitleLine(), Shorten("название не помещается над кроссвордом:", over, "его")});
    if (file.Credit())
        if (const int over = Overflow(CreditFont(), CreditWidth, *file.Credit()))
            errors.push_back(
                {file.CreditLine(),
                 Shorten("строка «credit:» не помещается на полосе под названием:", over, "её")});
    const BoardLayout layout = ComputeBoardLayout(file.puzzle(), PlayingFormWidth);
    for (int r = 1; r <= RowCount; ++r)
        if (const int over =
                Overflow(ClueLineFont(), ClueLineWidth, layout.ClueLines[static_cast<std::size_t>(r - 1)]))
            errors.push_back(
                {file.RowLine(r), Shorten("описание не помещается в строку под кроссвордом:", over, "его")});
    return errors;
}

}  // namespace crossword
