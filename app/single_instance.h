// One crossword at a time for a user on a display: a second start hands
// over to the one that runs, which comes to the front.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

#include "hand_over.h"

class QSocketNotifier;

namespace crossword {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Taken,       // this process plays (also when the user has no runtime folder)
        HandedOver,  // the crossword that runs took the request and answered
        NoAnswer,    // one runs but did not answer in time: this one must not play either
    };

    // Claims the display for this process, or hands the request to the
    // crossword that holds it, waiting a few seconds at most for its answer.
    // Call once the QGuiApplication exists and before anything touches the
    // display.
    explicit SingleInstance(const HandOverRequest& request = {});
    // The same with the lock and the socket at `base` + ".lock" and
    // ".socket", whatever the display (for tests).
    SingleInstance(const QString& base, const HandOverRequest& request);
    ~SingleInstance() override;

    Claim claim() const { return claim_; }

    // Gives a taken claim back, for a process that will not play after
    // all: it stops answering and the display is free for the next start.
    // Call before the event loop runs.
    void Release();

signals:
    // A second start asked this crossword to come to the front.
    void activationRequested();
    // A second start with a crossword of its own, titled so, asked this one
    // to come to the front and to say which crossword runs.
    void otherCrosswordRequested(const QString& title);
    // A second start given a file with mistakes asked this one to come to
    // the front and to show them.
    void fileMistakesRequested(const QString& text);

private:
    Claim HandOver(const HandOverRequest& request);
    void Listen();
    void StopListening();
    void Answer();
    void Act(const HandOverRequest& request);

    QLockFile lock_;
    QString socketPath_;
    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> calls_;
    Claim claim_ = Claim::Taken;
};

}  // namespace crossword
