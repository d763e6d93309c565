// The message window that names the mistakes of a crossword file, or why it
// could not be read, for a teacher who started the program from a menu or a
// file manager.
#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

namespace crossword {

enum class FileFault {
    Mistakes,    // the report has one "FILE:LINE: message" line per error
    Unreadable,  // the report says why the file could not be read
};

// The window's headline: the file is not opened, and for which fault.
QString FileErrorsHeadline(const QString& fileName, FileFault fault);

// The window with the headline and the report, as plain text, for exec():
// it stays open until its button, or close(), ends it.
std::unique_ptr<QMessageBox> MakeFileErrorsWindow(const QString& fileName, const QString& report,
                                                  FileFault fault);

}  // namespace crossword
