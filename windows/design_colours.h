// The colours the windows draw with: the cells' play colours as the core
// gives them, and the window design's own. The letter pad and the maker's
// key-letter strip take them from here, so they look as the board does.
#pragma once

#include <QColor>

#include "play_state.h"

namespace crossword {

// A plain RGB colour of the core (0x00BBGGRR) as Qt's.
inline QColor ToQColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline QColor CurrentCellColour() { return ToQColor(CurrentCellColor); }
inline QColor KeyCellColour() { return ToQColor(KeyCellColor); }
// The title's and the captions' maroon.
inline QColor DesignMaroon() { return QColor(0x80, 0x00, 0x00); }

}  // namespace crossword
