/*
 * Asks for a printer and for the pages wanted, then paints them on it. AskForPrinter() sets up the
 * printer and the choice that a caller hands on to PrintWorksheetOn(), which leaves the drawing to
 * PaintWorksheet() and turns a failure into a message.
 */
#include "worksheet_printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace crossword {

bool AskForPrinter(QWidget* parent, QPrinter& printer, WorksheetPages& which) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать кроссворда"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);

    auto* pages = new QWidget;
    // The print dialog uses the widget's window title as the name of the tab.
    pages->setWindowTitle(QStringLiteral("Что печатать"));
    auto* layout = new QVBoxLayout(pages);
    const std::array choices{
        std::pair{WorksheetPages::Both, QStringLiteral("&Лист для учеников и ответы (две страницы)")},
        std::pair{WorksheetPages::Worksheet, QStringLiteral("Только лист для &учеников")},
        std::pair{WorksheetPages::AnswerKey, QStringLiteral("Только &ответы")},
    };
    std::array<QRadioButton*, choices.size()> buttons{};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        buttons[i] = new QRadioButton(choices[i].second, pages);
        // Radio buttons under one parent exclude each other, so the one matching `which` is the
        // single one checked.
        buttons[i]->setChecked(choices[i].first == which);
        layout->addWidget(buttons[i]);
    }
    layout->addStretch(1);
    dialog.setOptionTabs({pages});  // the dialog owns the tab from here on

    if (dialog.exec() != QDialog::Accepted) return false;
    // Reached only after acceptance, so cancelling leaves `which` as the caller set it.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (buttons[i]->isChecked()) which = choices[i].first;
    return true;
}

std::optional<QString> PrintWorksheetOn(QPrinter& printer, const Puzzle& puzzle, std::u32string_view credit,
                                        WorksheetPages which) {
    // The sheet has its own margins: the painter's origin is the paper's corner.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("принтер не готов к печати");
    const QRectF sheet(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size());
    const bool painted = PaintWorksheet(painter, sheet, puzzle, credit, which);
    // end() stands first so that the print job is closed even when painting failed.
    if (!painter.end() || !painted) return QStringLiteral("не удалось напечатать лист");
    return std::nullopt;
}

}  // namespace crossword
