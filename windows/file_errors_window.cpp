#include "file_errors_window.h"

#include <QMessageBox>

namespace crossword {

void ShowFileErrors(const QString& fileName, const QString& report) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Кроссворд"),
                    QStringLiteral("Кроссворд из файла «%1» не открыт: в файле ошибки.").arg(fileName),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("FileErrors"));
    box.setInformativeText(report);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

}  // namespace crossword
