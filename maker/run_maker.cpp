/*
 * Owns the maker's windows and leads a session from its first window to its end. The constructor
 * opens that window and queues the recovery offers, which are made once Run has the event loop
 * going. Each offer ends in a restored copy, a removed one, or one left with its lock released
 * when the list of orphans goes.
 */
#include "run_maker.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "maker_window.h"
#include "plain_message.h"
#include "play_process.h"
#include "qt_text.h"

namespace crossword {

namespace {

enum class Offer { Restore, Remove, Later };

// Anything but the two explicit answers counts as Later, so a copy is removed only when the
// teacher says so.
Offer AskAbout(QWidget* parent, const RecoveryCopy& copy) {
    const QString title = ToQString(MakerDocument::FromFileText(copy.text).Title());
    const QString when = WhenMade(copy);
    const QString details =
        (copy.file.empty() ? QStringLiteral("Новый кроссворд, ещё не сохранённый в файл.")
                           : QStringLiteral("Файл: %1.").arg(QFile::decodeName(copy.file.c_str()))) +
        QStringLiteral(" Последнее изменение: %1. Восстановить его?").arg(when);
    const auto answer =
        AskPlainQuestion(parent, {QMessageBox::Question,
                                  QStringLiteral("RecoveryOffer"),
                                  QStringLiteral("Конструктор был закрыт, не сохранив кроссворд «%1».")
                                      .arg(title.isEmpty() ? QStringLiteral("без заголовка") : title),
                                  details,
                                  {{QMessageBox::Yes, QStringLiteral("&Восстановить")},
                                   {QMessageBox::Discard, QStringLiteral("&Удалить копию")},
                                   {QMessageBox::Ignore, QStringLiteral("Решить &потом")}},
                                  QMessageBox::Yes,
                                  QMessageBox::Ignore});
    switch (answer) {
        case QMessageBox::Yes:
            return Offer::Restore;
        case QMessageBox::Discard:
            return Offer::Remove;
        default:
            return Offer::Later;
    }
}

}  // namespace

MakerSession::MakerSession(const QString& file) {
    PlayProcess::RemoveFoldersLeftBehind();
    auto& window = *windows_.emplace_back(std::make_unique<MakerWindow>());
    if (!file.isEmpty()) {
        // exists() follows links and is false for one whose target is gone; isSymLink() sends that
        // path to OpenFile as well, instead of starting a new crossword there.
        if (QFileInfo(file).exists() || QFileInfo(file).isSymLink())
            window.OpenFile(file);
        else
            window.StartNew(file);
    }
    window.show();
    QTimer::singleShot(0, this, &MakerSession::OfferRecoveryCopies);
}

// Defined here because destroying the windows needs the whole MakerWindow, which the header only
// declares.
MakerSession::~MakerSession() = default;

void MakerSession::OfferRecoveryCopies() {
    for (auto& orphan : RecoverySlot::Orphans()) {
        // The reference outlasts a growing windows_, as the vector moves the pointers and not the
        // windows. Nothing here takes a window out, so the front one is the constructor's.
        MakerWindow& first = *windows_.front();
        const Offer offer = AskAbout(&first, orphan.copy);
        if (offer == Offer::Remove) orphan.slot->Remove();
        if (offer != Offer::Restore) continue;
        MakerWindow* target = &first;
        // Asked again for each copy, since one restored earlier may have filled the first window.
        if (!first.CanTake(orphan.copy)) {
            target = windows_.emplace_back(std::make_unique<MakerWindow>()).get();
            target->show();
        }
        target->RestoreRecoveryCopy(std::move(orphan));
    }
}

int MakerSession::Run() { return QApplication::exec(); }

void MakerSession::EndNow() {
    // The windows save their work and end their games before the exit is requested.
    for (auto& window : windows_) window->EndNow();
    // Every event loop ends, a dialog's too.
    QCoreApplication::exit(0);
}

}  // namespace crossword
