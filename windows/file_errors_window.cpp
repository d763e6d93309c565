#include "file_errors_window.h"

#include <QLabel>
#include <QMessageBox>

namespace crossword {

void ShowFileErrors(const QString& fileName, const QString& report) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Кроссворд"),
                    QStringLiteral("Кроссворд из файла «%1» не открыт: в файле ошибки.").arg(fileName),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("FileErrors"));
    // The file's name and its lines are never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(report);
    // Qt's setTextFormat leaves the informative text's label to guess (and
    // to follow links): it is made plain by hand.
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Above a crossword already running full screen, which stays on top.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

}  // namespace crossword
