// The maker's files: a crossword opened, saved and asked about before it is
// closed; the recent files and the window's size and place in its settings.
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>

#include "atomic_file.h"
#include "bounded_file.h"
#include "file_encoding.h"
#include "file_name.h"
#include "form_line_edit.h"
#include "form_view.h"
#include "maker_window.h"
#include "plain_message.h"
#include "qt_text.h"
#include "settings_file.h"

namespace crossword {

namespace {

// Filters joined by ";;", as getOpenFileName takes them; SaveAs splits the same string there,
// since setNameFilters wants a list.
const QString CrosswordFilter = QStringLiteral("Кроссворды (*.crossword);;Все файлы (*)");

// The screen a saved place is on, or the primary one where it is on none now.
QRect AvailableAround(const QRect& place) {
    // Judged by the centre of the place: a window across two screens belongs to the one that holds
    // its middle. screenAt gives null where the centre is on no screen, as when a monitor has been
    // unplugged.
    const QScreen* screen = QGuiApplication::screenAt(place.center());
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

}  // namespace

// The bytes are read before anything is touched, so a file that cannot be read leaves the open
// crossword, its path and its recovery copy as they were. Nothing here asks about unsaved work:
// the menu's ways in call MaybeSave first.
bool MakerWindow::OpenFile(const QString& path) {
    std::string why;
    const auto bytes = ReadCrosswordFileBytes(QFile::encodeName(path).toStdString(), why);
    if (!bytes) {
        ShowPlainMessage(
            this, QMessageBox::Warning, QStringLiteral("Файл не открыт"),
            QStringLiteral("Не удалось открыть «%1»: %2.").arg(path, QString::fromStdString(why)));
        return false;
    }
    RemoveRecoveryCopy();
    // Set before RememberDisk, which stamps the file path_ names. Made absolute because SaveTo
    // compares absolute paths to tell the crossword's own file from another.
    path_ = QFileInfo(path).absoluteFilePath();
    ReadDocument(*bytes);
    // The raw bytes, not the text converted to UTF-8: FileOnDisk compares them with what it reads
    // from the file.
    RememberDisk(*bytes);
    TakeRowsAsLeft(true);
    AddRecentFile(path_);
    Refresh();
    statusBar()->showMessage(QStringLiteral("Открыт «%1»").arg(DocumentName()), 5000);
    // Converted once more only to learn the encoding's name. The message waits until the crossword
    // is on the window behind it.
    if (const auto converted = ConvertToUtf8(*bytes))
        ShowPlainMessage(
            this, QMessageBox::Information, MakerName(),
            QStringLiteral("Файл «%1» сохранён не в UTF-8, а в кодировке %2. Конструктор прочёл его; "
                           "сохраните его, и он будет записан в UTF-8, как его читает игра.")
                .arg(DocumentName(), converted->encoding));
    return true;
}

// ConvertToUtf8 gives a value only for bytes in another encoding. The maker then holds other bytes
// than the file does, though nobody has edited anything, so differsFromDisk_ is set from the
// start.
void MakerWindow::ReadDocument(const std::string& bytes) {
    const auto converted = ConvertToUtf8(bytes);
    document_ = MakerDocument::FromFileText(converted ? converted->utf8 : bytes);
    differsFromDisk_ = converted.has_value();
}

// Drops the document in the window without a question, so NewFile asks through MaybeSave first.
// The path may be empty, for a crossword that has no file yet.
void MakerWindow::StartNew(const QString& path) {
    RemoveRecoveryCopy();
    document_ = MakerDocument();
    differsFromDisk_ = false;
    path_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    // Needs path_ set already. Where the path names no file yet, the stamp kept is that of an
    // absent file: FileOnDisk answers None while it stays absent and Changed once someone creates
    // it, so a save then asks.
    RememberDisk({});
    TakeRowsAsLeft(false);
    Refresh();
    form_->title->setFocus(Qt::OtherFocusReason);
}

// True only when the crossword has been written, here or through the SaveAs it turned into.
// MaybeSave passes this on as leave to drop the document, so every way out without a written file
// must give false.
bool MakerWindow::SaveTo(const QString& path) {
    // Only the crossword's own file has a remembered stamp and bytes to compare with; for any
    // other path there is nothing to ask about here.
    if (QFileInfo(path).absoluteFilePath() == path_) {
        if (const DiskChange change = FileOnDisk(); change != DiskChange::None) {
            switch (AskToOverwrite(change)) {
                case OverwriteAnswer::Overwrite:
                    break;
                case OverwriteAnswer::SaveAs:
                    // Should the teacher pick the same file in that dialog, SaveTo runs again and
                    // asks again, as the remembered stamp is still the old one.
                    return SaveAs();
                case OverwriteAnswer::Cancel:
                    return false;
            }
        }
    }
    // Taken once, so that the bytes written and the bytes remembered for later comparison are the
    // same.
    const std::string text = document_.FileText();
    // A value is the reason of a failure. The document then stays unsaved and its recovery copy
    // stays too.
    if (const auto failure = WriteFileAtomically(QFile::encodeName(path).toStdString(), text)) {
        ShowPlainMessage(this, QMessageBox::Critical, QStringLiteral("Кроссворд не сохранён"),
                         QStringLiteral("Не удалось записать «%1»: %2. Файл на диске остался прежним.")
                             .arg(path, QString::fromStdString(*failure)));
        return false;
    }
    document_.MarkSaved();
    differsFromDisk_ = false;
    // The path comes before RememberDisk, which stamps it. The recovery copy goes only now that
    // the file is written, so the work is at no moment without a copy on disk.
    path_ = QFileInfo(path).absoluteFilePath();
    RememberDisk(text);
    RemoveRecoveryCopy();
    AddRecentFile(path_);
    Refresh();
    // Mistakes do not stop a save: the crossword is written as a draft and the message says it
    // cannot be played yet.
    statusBar()->showMessage(
        Playable() ? QStringLiteral("Сохранено: «%1».").arg(DocumentName())
                   : QStringLiteral(
                         "Сохранено как черновик: «%1». В кроссворде есть ошибки, играть его пока нельзя.")
                         .arg(DocumentName()),
        10000);
    return true;
}

bool MakerWindow::Save() {
    // Saved, a crossword shows every mistake, of the rows not reached yet too.
    ShowAllErrors();
    return path_.isEmpty() ? SaveAs() : SaveTo(path_);
}

bool MakerWindow::SaveAs() {
    ShowAllErrors();
    QFileDialog dialog(this, QStringLiteral("Сохранить кроссворд"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(CrosswordFilter.split(QStringLiteral(";;")));
    // Added to a name typed without an extension: «урок» becomes «урок.crossword».
    dialog.setDefaultSuffix(QStringLiteral("crossword"));
    SuggestFile(dialog, path_.isEmpty()
                            ? DefaultPathFor(ToQString(document_.Title()), QStringLiteral(".crossword"))
                            : path_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return SaveTo(dialog.selectedFiles().constFirst());
}

// True means the caller may replace or close the document. A save that fails or is cancelled gives
// false, just as «Отмена» does. Once ending_ is set nothing is asked, because EndNow has seen to
// the recovery copy.
bool MakerWindow::MaybeSave() {
    if (!Unsaved() || ending_) return true;
    const QString text = CrosswordName().isEmpty()
                             ? QStringLiteral("Сохранить изменения в новом кроссворде?")
                             : QStringLiteral("Сохранить изменения в кроссворде «%1»?").arg(CrosswordName());
    const auto answer = AskPlainQuestion(this, {QMessageBox::Warning,
                                                QStringLiteral("SaveChanges"),
                                                text,
                                                QStringLiteral("Если не сохранить, изменения пропадут."),
                                                {{QMessageBox::Save, QStringLiteral("&Сохранить")},
                                                 {QMessageBox::Discard, QStringLiteral("&Не сохранять")},
                                                 {QMessageBox::Cancel, QStringLiteral("Отмена")}},
                                                QMessageBox::Save,
                                                QMessageBox::Cancel});
    switch (answer) {
        case QMessageBox::Save:
            return Save();
        case QMessageBox::Discard:
            // Work thrown away on purpose must not be offered again at a later start.
            RemoveRecoveryCopy();
            return true;
        default:
            return false;
    }
}

void MakerWindow::NewFile() {
    if (MaybeSave()) StartNew();
}

void MakerWindow::OpenWithDialog() {
    if (!MaybeSave()) return;
    // The crossword's folder may have gone since it was opened, with a drive taken out for
    // instance; the dialog then starts in the default folder.
    const QString folder = path_.isEmpty() || !QFileInfo(QFileInfo(path_).absolutePath()).isDir()
                               ? DefaultFolder()
                               : QFileInfo(path_).absolutePath();
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть кроссворд"), folder, CrosswordFilter);
    if (!path.isEmpty()) OpenFile(path);
}

void MakerWindow::AddRecentFile(const QString& path) {
    MakerSettings settings = LoadMakerSettings();
    // Qualified, because the member of the same name would hide the free function. The settings
    // are loaded just before and stored whole just after, so the rest of them is kept.
    crossword::AddRecentFile(settings, QFile::encodeName(path).toStdString());
    StoreMakerSettings(settings);
}

void MakerWindow::FillRecentMenu() {
    recentMenu_->clear();
    const auto files = LoadMakerSettings().recentFiles;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString path = QFile::decodeName(files[i].c_str());
        // An «&» of the file's name is shown as one, not taken for an accelerator.
        const QString name = QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The digit is the accelerator, counted from 1: a second file «a&b.crossword» gives "&2
        // a&&b.crossword". The number is put in before the name, so a "%1" within a file's name is
        // left alone.
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        a->setStatusTip(path);  // the status bar shows it as plain text
        // The path is captured by value, as the list it came from is gone by the time the entry is
        // chosen.
        connect(a, &QAction::triggered, this, [this, path] {
            if (MaybeSave()) OpenFile(path);
        });
    }
    if (files.empty()) recentMenu_->addAction(QStringLiteral("(пусто)"))->setEnabled(false);
}

void MakerWindow::RestoreSettings() {
    const MakerSettings settings = LoadMakerSettings();
    if (const auto& w = settings.window) {
        const QRect saved(w->x, w->y, w->width, w->height);
        setGeometry(PlaceWithin(saved, AvailableAround(saved)));
        // After setGeometry, so that a window taken out of its maximized state returns to the
        // saved place.
        if (w->maximized) setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // With no saved place, nine tenths of the screen but no more than 1200 by 800: an
        // available area of 1280 by 720 gives 1152 by 648, one of 1920 by 1080 gives 1200 by 800.
        resize(std::min(1200, screen.width() * 9 / 10), std::min(800, screen.height() * 9 / 10));
        // Follows the resize, since rect() has to have the new size for the window to be centred.
        move(screen.center() - rect().center());
    }
    // Sizes are taken only as a pair; any other count leaves the splitter as it is, and
    // splitterPlaced_ records which of the two happened.
    if (settings.splitter.size() == 2) splitter_->setSizes({settings.splitter[0], settings.splitter[1]});
    splitterPlaced_ = settings.splitter.size() == 2;
    answersShown_->setChecked(settings.answersShown);
}

// Loads the settings first and changes only its own fields, or the recent files would be lost on
// closing.
void MakerWindow::SaveSettings() const {
    MakerSettings settings = LoadMakerSettings();
    // A maximized or full-screen window gives its normal place, or it would come back as large as
    // the screen after being restored. Full screen itself is not kept, only the maximized state.
    const QRect place = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    settings.window = WindowPlace{place.x(), place.y(), place.width(), place.height(), isMaximized()};
    const QList<int> sizes = splitter_->sizes();
    settings.splitter.assign(sizes.begin(), sizes.end());
    settings.answersShown = answersShown_->isChecked();
    StoreMakerSettings(settings);
}

// Playing() is tested first, so no question about saving comes up while a game runs. With ending_
// set, neither holds the window open.
void MakerWindow::closeEvent(QCloseEvent* event) {
    // The game on the screen ends first; the maker waits for it.
    if (!ending_ && (Playing() || !MaybeSave())) {
        event->ignore();
        return;
    }
    SaveSettings();
    event->accept();
}

}  // namespace crossword
