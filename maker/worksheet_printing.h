// The crossword's worksheet and answer key on a printer: the system's print
// dialog with a choice of pages, and the pages painted as on the PDF.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "worksheet_painter.h"

class QPrinter;
class QWidget;

namespace crossword {

// The print dialog, in Russian, with a tab «Что печатать»: the worksheet,
// the answer key or both (`which` on entry is the choice offered first).
// False when the teacher cancels.
bool AskForPrinter(QWidget* parent, QPrinter& printer, WorksheetPages& which);

// Paints the pages on the printer, each page filling the paper (A4 unless
// the teacher chose another). Why it could not, or nothing.
std::optional<QString> PrintWorksheetOn(QPrinter& printer, const Puzzle& puzzle, std::u32string_view credit,
                                        WorksheetPages which);

}  // namespace crossword
