// Tells when a results folder may have changed: the file system's notice
// of the folder (a record renamed into it, one removed), and a poll besides,
// for network shares that send no notices. Several notices close together
// make one.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace crossword {

class ResultsWatcher : public QObject {
    Q_OBJECT
public:
    // How often the folder is looked at without a notice, and how long a
    // notice waits for the ones that follow it.
    static constexpr int PollIntervalMs = 3000;
    static constexpr int SettleMs = 50;

    explicit ResultsWatcher(const QString& folder, QObject* parent = nullptr);

signals:
    // Read the folder again. Also once the poll comes round.
    void mayHaveChanged();

private:
    void Noticed();
    QString folder_;
    QFileSystemWatcher watcher_;
    QTimer poll_;
    QTimer settle_;
};

}  // namespace crossword
