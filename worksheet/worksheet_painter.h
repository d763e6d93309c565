// Painting the crossword's sheet: on a PDF writer, a printer or a picture.
#pragma once

#include <QPainter>
#include <QRectF>

#include <string_view>
#include <vector>

#include "worksheet_layout.h"

namespace crossword {

enum class WorksheetPages { Worksheet, AnswerKey, Both };

// The pages in the order they go to paper: the pupils' worksheet `copies`
// times, then the answer key once.
std::vector<const SheetPage*> PagesInOrder(const WorksheetLayout& layout, WorksheetPages which,
                                           int copies = 1);

// Draws one laid-out page into sheet, the paper's rectangle in the painter's
// coordinates; a rectangle of another shape than A4 gets the page scaled to
// fit and centred in it.
void PaintSheetPage(QPainter& painter, const QRectF& sheet, const SheetPage& page);

// Lays the crossword's sheet out and draws the pages asked for (PagesInOrder),
// each into sheet. Before each after the first it starts a new page on the
// painter's device, which must then be a QPagedPaintDevice (QPdfWriter; a
// QPrinter set to full page and A4). False when the device gives no new
// page. Needs a QGuiApplication.
bool PaintWorksheet(QPainter& painter, const QRectF& sheet, const Puzzle& puzzle, std::u32string_view credit,
                    WorksheetPages which = WorksheetPages::Both, int copies = 1);

}  // namespace crossword
