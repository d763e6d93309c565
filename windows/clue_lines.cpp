/*
 * Measures the clue lines as the computed board layout gives them, at the playing form's width,
 * and ties each overflow to its row's line in the file.
 */
#include "clue_lines.h"

#include <QFontMetrics>

#include <string>

#include "board_layout.h"
#include "qt_text.h"

namespace crossword {

std::vector<FileError> CluesTooLong(const PuzzleFile& file) {
    const QFontMetrics metrics(ClueLineFont());
    const BoardLayout layout = ComputeBoardLayout(file.puzzle(), PlayingFormWidth);
    std::vector<FileError> errors;
    for (int r = 1; r <= RowCount; ++r) {
        const int width =
            metrics.horizontalAdvance(ToQString(layout.ClueLines[static_cast<std::size_t>(r - 1)]));
        // A line of exactly 881 pixels passes; one of 900 is reported as 19 too long.
        if (width > ClueLineWidth)
            errors.push_back(
                {file.RowLine(r), "описание не помещается в строку под кроссвордом: оно длиннее на " +
                                      std::to_string(width - ClueLineWidth) + " пикс.; сократите его"});
    }
    return errors;
}

}  // namespace crossword
