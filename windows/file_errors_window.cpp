#include "file_errors_window.h"

#include <QLabel>
#include <QMessageBox>

namespace crossword {

QString FileErrorsHeadline(const QString& fileName, FileFault fault) {
    const QString headline = fault == FileFault::Unreadable
                                 ? QStringLiteral("Кроссворд из файла «%1» не открыт: файл не прочитать.")
                                 : QStringLiteral("Кроссворд из файла «%1» не открыт: в файле ошибки.");
    return headline.arg(fileName);
}

void ShowFileErrors(const QString& fileName, const QString& report, FileFault fault) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Кроссворд"), FileErrorsHeadline(fileName, fault),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("FileErrors"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(report);
    // The informative label guesses its format from its text, and a line of
    // a file can look like markup.
    for (auto* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Above a crossword already running full screen, which stays on top.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

}  // namespace crossword
