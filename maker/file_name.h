// The names the maker gives new files: from the crossword's title, in the
// user's documents folder.
#pragma once

#include <QString>

class QFileDialog;

namespace crossword {

// The title made safe as a file name on any system the file may be copied
// to: no path separators, no characters Windows refuses (: * ? " < > |), no
// control characters, no leading dot or dash (a hidden file, an option), no
// trailing dot or space, at most 80 letters. "Кроссворд" for a title that
// leaves nothing.
QString FileNameFromTitle(const QString& title);

// The folder new files go to: the documents folder where it exists, else
// the home folder; an absolute path.
QString DefaultFolder();

// Where a new crossword is saved by default: in DefaultFolder, the name
// from the title, with the extension given (".crossword", ".pdf").
QString DefaultPathFor(const QString& title, const QString& extension);

// Opens a save dialog on `path`: its folder, or DefaultFolder where that has
// gone, and its name.
void SuggestFile(QFileDialog& dialog, const QString& path);

}  // namespace crossword
