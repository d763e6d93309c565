// What keeps the teacher's work when something else happens to it: a copy
// of unsaved work a few seconds after each change, offered again after a
// crash, kill or logout; and the file changed or removed on disk by someone
// else meanwhile.
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "bounded_file.h"
#include "file_encoding.h"
#include "maker_window.h"
#include "plain_message.h"
#include "play_process.h"

namespace crossword {

namespace {

// File names as bytes in the system's encoding, the form in which files are read and stamped here
// and in which a recovery copy names its crossword.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

// Recovery copies.

void MakerWindow::KeepRecoveryCopy() {
    // Also reached by a change that leaves nothing unsaved: the old copy would then offer work
    // that needs no rescue.
    if (!Unsaved()) {
        RemoveRecoveryCopy();
        return;
    }
    // From the first change of a burst of typing: a teacher who types on
    // and on still has a copy every few seconds.
    if (!recoveryTimer_->isActive()) recoveryTimer_->start(RecoveryCopyDelayMs);
}

// The timer is stopped too, or a copy already due would be written again after the removal.
// recovery_ stays set, so the next copy goes through the same slot.
void MakerWindow::RemoveRecoveryCopy() {
    recoveryTimer_->stop();
    if (recovery_) recovery_->Remove();
}

void MakerWindow::WriteRecoveryCopyNow() {
    if (!Unsaved()) return RemoveRecoveryCopy();
    recoveryTimer_->stop();
    // The slot is taken at the first copy and kept from then on. Where none can be had, the work
    // goes on without a copy.
    if (!recovery_) recovery_ = RecoverySlot::Take();
    if (!recovery_) return;
    // A crossword without a file gives an empty name here, which RestoreRecoveryCopy turns back
    // into an empty path_.
    const RecoveryCopy copy{LocalPath(path_), QDateTime::currentSecsSinceEpoch(), document_.FileText()};
    // A failed write only shows a message; the next change starts the timer again and with it
    // another try.
    if (const auto failure = recovery_->Write(copy))
        statusBar()->showMessage(QStringLiteral("Копия несохранённой работы не записана: %1.")
                                     .arg(QString::fromStdString(*failure)));
}

// The window's own copy is removed first, while recovery_ is still its own slot. Done after the
// orphan's slot has been moved in, the same call would remove the very copy being restored.
void MakerWindow::RestoreRecoveryCopy(RecoverySlot::Orphan orphan) {
    RemoveRecoveryCopy();
    path_ = orphan.copy.file.empty() ? QString() : QFile::decodeName(orphan.copy.file.c_str());
    std::optional<std::string> onDisk;
    if (!path_.isEmpty()) {
        std::string why;
        // A file that is missing or cannot be read leaves this empty, and the work is restored all
        // the same.
        onDisk = ReadCrosswordFileBytes(LocalPath(path_), why);
    }
    // Compared with the file as it is now: a save asks only about changes made after this.
    RememberDisk(onDisk.value_or(std::string()));
    document_ = MakerDocument::FromFileText(orphan.copy.text);
    // The document has just been built from the copy's text and has no edits of its own, so it has
    // to be marked by hand as differing from the file.
    differsFromDisk_ = true;
    // The orphan's slot becomes the window's own. The copy in it is not removed here: it lasts
    // until the work is saved or discarded.
    recovery_ = std::move(orphan.slot);
    TakeRowsAsLeft(true);
    Refresh();
    statusBar()->showMessage(QStringLiteral("Восстановлена несохранённая работа (%1). Сохраните её: Ctrl+S.")
                                 .arg(WhenMade(orphan.copy)));
}

// A copy may go into a window that holds nothing, or into one that shows the same file with
// nothing unsaved. A copy without a file name fits only the first case, as the second needs a
// path.
bool MakerWindow::CanTake(const RecoveryCopy& copy) const {
    return HoldsNothing() || (!Unsaved() && !path_.isEmpty() && LocalPath(path_) == copy.file);
}

void MakerWindow::EndNow() {
    // Set first: from here on MaybeSave, closeEvent and CheckFileOnDisk ask nothing.
    ending_ = true;
    // Before Stop, which may wait some four seconds for the game to end; the work is on disk by
    // then.
    WriteRecoveryCopyNow();
    play_->Stop();
}

// The file on disk.

void MakerWindow::RememberDisk(const std::string& bytes) {
    // path_ must already name the file these bytes belong to. The noticed stamp is moved along
    // with the other, so the maker's own reading or saving is not reported as a change by someone
    // else.
    diskStamp_ = path_.isEmpty() ? FileStamp{} : StampOf(LocalPath(path_));
    diskBytes_ = bytes;
    noticedStamp_ = diskStamp_;
}

// Compares stamps first and reads the file only when they differ. On a real change the remembered
// stamp is left alone, so a later save still asks. Changed with empty bytes means the file could
// not be read.
MakerWindow::DiskChange MakerWindow::FileOnDisk(std::optional<std::string>* bytes) {
    if (path_.isEmpty()) return DiskChange::None;
    const FileStamp now = StampOf(LocalPath(path_));
    if (now == diskStamp_) return DiskChange::None;
    // An absent file counts as removed only if it was there when last remembered; a new
    // crossword's file may simply not exist yet.
    if (!now.exists) return diskStamp_.exists ? DiskChange::Removed : DiskChange::None;
    std::string why;
    auto read = ReadCrosswordFileBytes(LocalPath(path_), why);
    // Touched, or copied over with the same text: nothing has changed.
    if (read && *read == diskBytes_ && diskStamp_.exists) {
        // The new stamp is kept, so the same unchanged text is not read again at the next check.
        diskStamp_ = now;
        return DiskChange::None;
    }
    if (bytes) *bytes = std::move(read);
    return DiskChange::Changed;
}

// QMessageBox has no standard button for saving under another name, so SaveAll stands for it with
// its own text. It is also the default, and Escape cancels: overwriting has to be chosen.
MakerWindow::OverwriteAnswer MakerWindow::AskToOverwrite(DiskChange change) {
    const QString said =
        change == DiskChange::Removed
            ? QStringLiteral("Файл «%1» удалён или переименован после того, как конструктор его прочёл.")
            : QStringLiteral(
                  "Файл «%1» изменён на диске после того, как конструктор его прочёл или сохранил: "
                  "его изменила другая программа или другой человек.");
    const bool removed = change == DiskChange::Removed;
    const auto answer = AskPlainQuestion(
        this, {QMessageBox::Warning,
               QStringLiteral("ChangedOnDisk"),
               said.arg(DocumentName()),
               removed ? QStringLiteral("Сохранить кроссворд в этот файл снова или под другим именем?")
                       : QStringLiteral("Если перезаписать файл, его изменения пропадут."),
               {{QMessageBox::Save, removed ? QStringLiteral("&Сохранить") : QStringLiteral("&Перезаписать")},
                {QMessageBox::SaveAll, QStringLiteral("Сохранить &как…")},
                {QMessageBox::Cancel, QStringLiteral("Отмена")}},
               QMessageBox::SaveAll,
               QMessageBox::Cancel});
    switch (answer) {
        case QMessageBox::Save:
            return OverwriteAnswer::Overwrite;
        case QMessageBox::SaveAll:
            return OverwriteAnswer::SaveAs;
        default:
            return OverwriteAnswer::Cancel;
    }
}

void MakerWindow::ReloadFromDisk(const std::string& bytes) {
    const auto converted = ConvertToUtf8(bytes);
    // Reload, not a new document: what was in the window stays within reach of undo, as the
    // message below promises.
    document_.Reload(converted ? converted->utf8 : bytes);
    differsFromDisk_ = converted.has_value();
    RememberDisk(bytes);
    TakeRowsAsLeft(true);
    Refresh();
    statusBar()->showMessage(
        QStringLiteral("Файл «%1» изменён на диске и прочитан заново. Вернуть прежнее: Ctrl+Z.")
            .arg(DocumentName()));
}

void MakerWindow::CheckFileOnDisk() {
    // While the question below is open, events still run and may bring another check;
    // checkingDisk_ keeps a second question from opening over the first.
    if (checkingDisk_ || ending_ || Playing() || path_.isEmpty()) return;
    const FileStamp now = StampOf(LocalPath(path_));
    if (now == noticedStamp_) return;
    // Noted before anything is shown, so each change is reported once and not at every return to
    // the window. diskStamp_ stays old, so a save still asks about a change the teacher chose to
    // ignore.
    noticedStamp_ = now;
    std::optional<std::string> bytes;
    const DiskChange change = FileOnDisk(&bytes);
    if (change == DiskChange::None) return;
    if (change == DiskChange::Removed) {
        // No file holds the crossword any more, so it counts as differing even if nothing was
        // edited.
        differsFromDisk_ = true;
        Refresh();
        statusBar()->showMessage(
            QStringLiteral("Файл «%1» удалён или переименован. Сохраните кроссворд, чтобы он не пропал.")
                .arg(DocumentName()));
        return;
    }
    if (!bytes) {
        statusBar()->showMessage(
            QStringLiteral("Файл «%1» изменён на диске, но прочитать его не удалось.").arg(DocumentName()));
        return;
    }
    // With nothing unsaved there is nothing to lose, and the file is read again without a
    // question.
    if (!Unsaved()) return ReloadFromDisk(*bytes);
    checkingDisk_ = true;
    const bool reload =
        AskPlainQuestion(
            this, {QMessageBox::Warning,
                   QStringLiteral("ReloadChanged"),
                   QStringLiteral("Файл «%1» изменён на диске другой программой или другим человеком.")
                       .arg(DocumentName()),
                   QStringLiteral("В конструкторе есть несохранённые изменения. Прочитать файл заново (ваши "
                                  "изменения можно будет вернуть через Ctrl+Z) или оставить ваши?"),
                   {{QMessageBox::Open, QStringLiteral("&Прочитать заново")},
                    {QMessageBox::Ignore, QStringLiteral("&Оставить мои изменения")}},
                   QMessageBox::Ignore,
                   QMessageBox::Ignore}) == QMessageBox::Open;
    checkingDisk_ = false;
    if (reload) ReloadFromDisk(*bytes);
}

// ActivationChange comes when the window loses activation as well as when it gains it;
// isActiveWindow() picks the second.
void MakerWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // After the activation is over: a question asked from within it would come before the window is active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &MakerWindow::CheckFileOnDisk);
}

}  // namespace crossword
