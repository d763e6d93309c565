// One crossword at a time for a user on a display: a second start hands
// over to the one that runs, which comes to the front.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace crossword {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Claims the display for this process, or asks the crossword that holds
    // it to come to the front. Call once the QGuiApplication exists and
    // before anything touches the display.
    SingleInstance();
    ~SingleInstance() override;

    // Another crossword runs on this display and has been asked to come to
    // the front: this one must end without touching the display.
    bool AnotherRuns() const { return anotherRuns_; }

signals:
    // A second start asked this crossword to come to the front.
    void activationRequested();

private:
    // The lock and the socket take their paths from that one base.
    explicit SingleInstance(const QString& base);

    void Listen();
    void Answer();

    QLockFile lock_;
    QString socketPath_;
    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> calls_;
    bool anotherRuns_ = false;
};

}  // namespace crossword
