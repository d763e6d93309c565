// The crossword's worksheet and answer key on a printer: the system's print
// dialog with the choice of pages in sight, and the pages painted as on the
// PDF, the pupils' sheet as many times as the copies asked.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "worksheet_painter.h"

class QPrinter;
class QWidget;

namespace crossword {

// The print dialog, in Russian, with «Что печатать» over the printer: the
// pupils' sheets, the answer key or both (`which` on entry is the choice
// offered first), its title naming the choice. False when the teacher cancels.
bool AskForPrinter(QWidget* parent, QPrinter& printer, WorksheetPages& which);

// How many pupils' sheets to print: the copies the print dialog set. The
// printer is left at one copy, one side of the paper: the pages are painted
// that many times over, and the answer key, once, after them.
int TakePupilCopies(QPrinter& printer);

// Paints the pages on the printer (PagesInOrder), each page filling the
// paper (A4 unless the teacher chose another). Why it could not, or nothing.
std::optional<QString> PrintWorksheetOn(QPrinter& printer, const Puzzle& puzzle, std::u32string_view credit,
                                        WorksheetPages which, int copies);

}  // namespace crossword
