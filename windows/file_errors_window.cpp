#include "file_errors_window.h"

#include <QLabel>

#include "design_font_config.h"
#include "qt_text.h"

namespace crossword {

QString FileErrorsHeadline(const QString& fileName, FileFault fault) {
    const QString headline = fault == FileFault::Unreadable
                                 ? QStringLiteral("Кроссворд из файла «%1» не открыт: файл не прочитать.")
                                 : QStringLiteral("Кроссворд из файла «%1» не открыт: в файле ошибки.");
    return headline.arg(fileName);
}

std::unique_ptr<QMessageBox> MakeFileErrorsWindow(const QString& fileName, const QString& report,
                                                  FileFault fault) {
    const QString headline = FileErrorsHeadline(fileName, fault);
    // A file's mistakes may be found once the game's own fonts are in use
    // (a clue too long for its line): they fall back as the system's would.
    AddSystemFontsFor(ToU32(headline + report));
    auto window = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Кроссворд"), headline,
                                                QMessageBox::Ok);
    window->setObjectName(QStringLiteral("FileErrors"));
    window->setTextFormat(Qt::PlainText);
    window->setInformativeText(report);
    // The informative label guesses its format from its text, and a line of
    // a file can look like markup.
    for (auto* label : window->findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    window->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Above a crossword already running full screen, which stays on top.
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    return window;
}

}  // namespace crossword
