// The maker's crossword as one web page, for pupils to play at home in any
// browser, offline: saved next to the crossword, as its PDF is.
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>

#include "file_name.h"
#include "maker_window.h"
#include "plain_message.h"
#include "qt_text.h"
#include "web_page.h"

namespace crossword {

// Gives the reason of a failure, and nothing when the page is written. The page is made from the
// document's preview, so edits not yet saved are in it. The free function that writes it is
// qualified, as this method hides its name.
std::optional<QString> MakerWindow::WriteWebPage(const QString& path) {
    const PuzzleFile shown = document_.Preview();
    if (const auto failure = crossword::WriteWebPage(QFile::encodeName(path).toStdString(), shown.puzzle(),
                                                     shown.ShownCredit()))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

void MakerWindow::SaveWebPageWithDialog() {
    // The method itself shows what is missing, so there is nothing to add here before leaving.
    if (!ReadyOrShowWhyNot()) return;
    QFileDialog dialog(this, QStringLiteral("Сохранить как веб-страницу"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("Веб-страницы (*.html)")});
    dialog.setDefaultSuffix(QStringLiteral("html"));
    const QString title = ToQString(document_.Title());
    // Next to the crossword and under its name. Only the last extension is replaced:
    // «урок.5.crossword» gives «урок.5.html». Without a file the title serves instead.
    SuggestFile(dialog, path_.isEmpty() ? DefaultPathFor(title, QStringLiteral(".html"))
                                        : QFileInfo(path_).absolutePath() + u'/' +
                                              QFileInfo(path_).completeBaseName() + QStringLiteral(".html"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    // The member above, not the free function: a value here is a problem to show.
    if (const auto problem = WriteWebPage(path)) {
        ShowPlainMessage(this, QMessageBox::Warning, QStringLiteral("Веб-страница не записана"),
                         QStringLiteral("Не удалось записать «%1»: %2.").arg(path, *problem));
        return;
    }
    statusBar()->showMessage(
        QStringLiteral(
            "Веб-страница записана в «%1»: отправьте её ученикам, она играется в браузере и без сети.")
            .arg(QFileInfo(path).fileName()),
        10000);
}

}  // namespace crossword
