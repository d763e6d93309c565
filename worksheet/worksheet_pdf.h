// The crossword's sheet as a PDF file.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "worksheet_painter.h"

namespace crossword {

// Writes the pages asked for as an A4 PDF whose title is the crossword's,
// whole or not at all: into a temporary file beside it, renamed over it
// once complete. Only a regular file is replaced, never a folder, a device
// or a pipe. Needs a QGuiApplication. Returns why it could not, in Russian;
// nothing once written.
std::optional<QString> WriteWorksheetPdf(const QString& path, const Puzzle& puzzle,
                                         std::u32string_view credit,
                                         WorksheetPages which = WorksheetPages::Both);

}  // namespace crossword
