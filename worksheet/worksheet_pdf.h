// The crossword's sheet as a PDF file.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

#include "worksheet_painter.h"

namespace crossword {

// The pages asked for (PagesInOrder) as an A4 PDF whose title is the
// crossword's; nothing when they could not be painted. Needs a QGuiApplication.
std::optional<QByteArray> WorksheetPdf(const Puzzle& puzzle, std::u32string_view credit,
                                       WorksheetPages which = WorksheetPages::Both, int copies = 1);

// Writes that PDF as the file, whole or not at all (WriteFileAtomically).
// Returns why it could not, in Russian; nothing once written.
std::optional<QString> WriteWorksheetPdf(const QString& path, const Puzzle& puzzle,
                                         std::u32string_view credit,
                                         WorksheetPages which = WorksheetPages::Both, int copies = 1);

}  // namespace crossword
