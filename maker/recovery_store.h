// Where the maker keeps the recovery copies of unsaved work:
// $XDG_STATE_HOME/crossword-zelmarit/ (~/.local/state/crossword-zelmarit/),
// one copy per document, each with a lock beside it that its maker holds
// while it runs. A copy whose lock is free belongs to a maker that has gone.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "recovery_copy.h"

namespace crossword {

QString RecoveryFolder();

// When the copy was made, as the maker's messages say it: «2 января 2027, 5:30».
QString WhenMade(const RecoveryCopy& copy);

class RecoverySlot {
public:
    // A new slot, held by this process; nothing when the folder cannot be
    // made or the lock taken (then work is not copied: the reason on stderr).
    static std::unique_ptr<RecoverySlot> Take();
    // Releases the lock; a copy written stays for the next start to offer.
    ~RecoverySlot();
    RecoverySlot(const RecoverySlot&) = delete;
    RecoverySlot& operator=(const RecoverySlot&) = delete;

    // Replaces the copy, whole or not at all; why it could not, or nothing.
    std::optional<std::string> Write(const RecoveryCopy& copy);
    // Removes the copy, keeping the slot for later copies.
    void Remove();
    bool Written() const { return written_; }
    const QString& CopyPath() const { return copyPath_; }

    struct Orphan {
        std::unique_ptr<RecoverySlot> slot;  // now held by this process
        RecoveryCopy copy;
    };
    // The copies left by makers that have gone, oldest first. Their slots
    // are this process's from now on: no other start offers them meanwhile.
    static std::vector<Orphan> Orphans();

private:
    RecoverySlot(QString copyPath, int lock, bool written);

    QString copyPath_;
    int lock_;
    bool written_;
};

}  // namespace crossword
