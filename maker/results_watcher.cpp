/*
 * Merges folder notices and a steady poll into one signal: a notice goes through a short
 * single-shot timer, while the poll signals directly.
 */
#include "results_watcher.h"

namespace crossword {

ResultsWatcher::ResultsWatcher(const QString& folder, QObject* parent) : QObject(parent), folder_(folder) {
    watcher_.addPath(folder_);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ResultsWatcher::Noticed);
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    connect(&settle_, &QTimer::timeout, this, &ResultsWatcher::mayHaveChanged);
    poll_.setInterval(PollIntervalMs);
    connect(&poll_, &QTimer::timeout, this, [this] {
        // A folder removed and made again is watched again.
        if (watcher_.directories().isEmpty()) watcher_.addPath(folder_);
        emit mayHaveChanged();
    });
    poll_.start();
}

void ResultsWatcher::Noticed() {
    // A running timer is not restarted, so constant notices cannot put the signal off: notices at
    // 0 and 30 ms give one signal at 50.
    if (!settle_.isActive()) settle_.start();
}

}  // namespace crossword
