// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal, so that they end the
// program the ordinary way (closing its window, which switches the display
// back) instead of killing it on the spot. Create it after the
// QApplication; one instance at a time.
#pragma once

#include <QObject>

#include <signal.h>

class QSocketNotifier;

namespace crossword {

// From now on those signals no longer end the process at once: one that
// comes before a ShutdownSignals exists waits for it, and one after it has
// gone changes nothing, as the program is ending its own way already. Call
// first thing in main, before any thread starts.
void DeferShutdownSignals();
// Whether one came, deferred, that no ShutdownSignals has taken yet.
bool ShutdownSignalDeferred();
// As if one had come now: a request handed over by another copy of this
// code (the program's, to the maker's module, which has its own).
void DeferShutdownSignal();

class ShutdownSignals : public QObject {
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    // Puts back the handlers that were there before.
    ~ShutdownSignals() override;

signals:
    // Emitted from the event loop for the signals that came, once for each
    // or once for several that came at the same moment; also for one that
    // came, deferred, before this existed.
    void closeRequested();

private:
    void Drain();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] = {};
};

}  // namespace crossword
