#include "file_errors_window.h"

#include <QLabel>
#include <QMessageBox>

namespace crossword {

void ShowFileErrors(const QString& fileName, const QString& report) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Кроссворд"), QString(), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("FileErrors"));
    // The name and the report quote the file: plain text, never markup. The
    // box's informative text would be guessed as markup, so both share one label.
    box.setTextFormat(Qt::PlainText);
    box.setText(
        QStringLiteral("Кроссворд из файла «%1» не открыт: в файле ошибки.\n\n%2").arg(fileName, report));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Above a crossword already running full screen, which stays on top.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

}  // namespace crossword
