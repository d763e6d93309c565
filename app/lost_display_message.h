// Qt ends the program when its connection to the display breaks (the X
// server or the Wayland compositor has gone); this puts the program's own
// line in place of Qt's words, saying what happened and what to do.
#pragma once

namespace crossword {

// Call once the QGuiApplication exists.
void ReportLostDisplayInOneLine();

}  // namespace crossword
