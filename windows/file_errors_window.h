// The message window that names the mistakes of a crossword file, for a
// teacher who started the program from a menu or a file manager.
#pragma once

#include <QString>

namespace crossword {

// Shows the report (one "FILE:LINE: message" line per error) until it is closed.
void ShowFileErrors(const QString& fileName, const QString& report);

}  // namespace crossword
