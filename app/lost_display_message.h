// Qt ends the program when its connection to the display breaks (the X
// server or the Wayland compositor has gone), and aborts it when the display
// it was pointed at has gone before it could connect; this puts the
// program's own line in place of Qt's words, saying what happened and what
// to do, and ends the program with status 1.
#pragma once

namespace crossword {

// Call once the window system is chosen and before the QGuiApplication is
// created, while the process has a single thread.
void ReportLostDisplayInOneLine();

}  // namespace crossword
