#include "worksheet_printing.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "print_choice.h"

namespace crossword {

namespace {

// Qt's own dialog on Linux hides the copies under «Параметры >>», the one
// button of its kind: opened, the count of pupils' sheets is in sight.
void ShowCopies(QPrintDialog& dialog) {
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons) return;
    QAbstractButton* options = nullptr;
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) != QDialogButtonBox::ResetRole) continue;
        if (options) return;
        options = button;
    }
    if (options) options->click();
}

}  // namespace

bool AskForPrinter(QWidget* parent, QPrinter& printer, WorksheetPages& which) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    auto* choice = new PrintChoice(which);
    // An option tab would be one of the tabs under «Параметры >>», out of
    // sight; the dialog's own column takes the choice over the printer.
    if (auto* column = qobject_cast<QBoxLayout*>(dialog.layout())) {
        column->insertWidget(0, choice);
    } else {
        dialog.setOptionTabs({choice});  // the dialog owns the tab from here on
    }
    dialog.setWindowTitle(PrintTitle(which));
    QObject::connect(choice, &PrintChoice::changed, &dialog,
                     [&dialog](WorksheetPages pages) { dialog.setWindowTitle(PrintTitle(pages)); });
    ShowCopies(dialog);

    if (dialog.exec() != QDialog::Accepted) return false;
    which = choice->Pages();
    return true;
}

int TakePupilCopies(QPrinter& printer) {
    const int copies = std::max(printer.copyCount(), 1);
    printer.setCopyCount(1);
    // Each page is a sheet of its own: a pupil's sheet with another on its
    // back would go to two pupils, and the answers are never on one's back.
    printer.setDuplex(QPrinter::DuplexNone);
    return copies;
}

std::optional<QString> PrintWorksheetOn(QPrinter& printer, const Puzzle& puzzle, std::u32string_view credit,
                                        WorksheetPages which, int copies) {
    // The sheet has its own margins: the painter's origin is the paper's corner.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("принтер не готов к печати");
    const QRectF sheet(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size());
    const bool painted = PaintWorksheet(painter, sheet, puzzle, credit, which, copies);
    if (!painter.end() || !painted) return QStringLiteral("не удалось напечатать лист");
    return std::nullopt;
}

}  // namespace crossword
