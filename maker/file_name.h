// The names the maker gives new files: from the crossword's title, in the
// user's documents folder.
#pragma once

#include <QString>

namespace crossword {

// The title made safe as a file name on any system the file may be copied
// to: no path separators, no characters Windows refuses (: * ? " < > |), no
// control characters, no leading dot or dash (a hidden file, an option), no
// trailing dot or space, at most 80 letters. "Кроссворд" for a title that
// leaves nothing.
QString FileNameFromTitle(const QString& title);

// Where a new crossword is saved by default: the documents folder, the name
// from the title, with the extension given (".crossword", ".pdf").
QString DefaultPathFor(const QString& title, const QString& extension);

}  // namespace crossword
