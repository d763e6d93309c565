// The class report on paper: laid out by the core (LayOutClassReport) in
// the sheet's fonts, painted page by page by the worksheet's painter, and
// written as an A4 PDF.
#pragma once

#include <QByteArray>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

#include "class_report_layout.h"

namespace crossword {

// The report's pages in the sheet's fonts. Needs a QGuiApplication.
std::vector<SheetPage> LayOutClassReportSheets(const ClassTable& table, const ClassReportHeading& heading);

// Draws the pages, each into sheet, starting a new page on the painter's
// device before each after the first (a QPdfWriter, or a QPrinter set to
// full page); false when the device gives none.
bool PaintClassReport(QPainter& painter, const QRectF& sheet, const std::vector<SheetPage>& pages);

// The report as an A4 PDF titled «Результаты класса»; nothing when it could
// not be painted. Needs a QGuiApplication.
std::optional<QByteArray> ClassReportPdf(const ClassTable& table, const ClassReportHeading& heading);

// Writes that PDF as the file, whole or not at all; why it could not, in Russian, or nothing.
std::optional<QString> WriteClassReportPdf(const QString& path, const ClassTable& table,
                                           const ClassReportHeading& heading);

}  // namespace crossword
