// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal, so that they end the
// program the ordinary way (closing its window, which switches the display
// back) instead of killing it on the spot. Create it after the
// QApplication; one instance at a time.
#pragma once

#include <QObject>

#include <signal.h>

class QSocketNotifier;

namespace crossword {

class ShutdownSignals : public QObject {
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject* parent = nullptr);
    // Puts back the handlers that were there before.
    ~ShutdownSignals() override;

signals:
    // Emitted from the event loop, once for each signal that came.
    void closeRequested();

private:
    void Drain();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previous_[3] = {};
};

}  // namespace crossword
