// Painting the crossword's sheet: on a PDF writer, a printer or a picture.
#pragma once

#include <QPainter>
#include <QRectF>

#include <string_view>

#include "worksheet_layout.h"

namespace crossword {

enum class WorksheetPages { Both, Worksheet, AnswerKey };

// Draws one laid-out page into sheet, the paper's rectangle in the painter's
// coordinates; a rectangle of another shape than A4 gets the page scaled to
// fit and centred in it.
void PaintSheetPage(QPainter& painter, const QRectF& sheet, const SheetPage& page);

// Lays the crossword's sheet out and draws the pages asked for, each into
// sheet. Before the second it starts a new page on the painter's device,
// which must then be a QPagedPaintDevice (QPdfWriter; a QPrinter set to
// full page and A4). False when the device gives no new page. Needs a
// QGuiApplication.
bool PaintWorksheet(QPainter& painter, const QRectF& sheet, const Puzzle& puzzle, std::u32string_view credit,
                    WorksheetPages which = WorksheetPages::Both);

}  // namespace crossword
