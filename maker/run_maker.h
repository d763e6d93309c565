// The crossword maker as the program runs it: `crossword --edit [FILE]`.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace crossword {

class MakerWindow;

class MakerSession : public QObject {
    Q_OBJECT
public:
    // Opens the maker's window, with the file if one is named (a file that
    // does not exist yet is where the new crossword will be saved), then
    // offers the unsaved work of makers that have gone. Needs a QApplication.
    explicit MakerSession(const QString& file);
    ~MakerSession() override;

    // Runs the application until the last window closes; the exit status.
    int Run();
    // A logout, Ctrl+C or kill: every window's unsaved work copied, its game
    // ended, and the application ends, asking nothing.
    void EndNow();

    const std::vector<std::unique_ptr<MakerWindow>>& Windows() const { return windows_; }
    // One question for each copy left by a maker that has gone: restore it
    // (in the first window where that holds nothing yet, else in a window of
    // its own), remove it, or leave it for the next start.
    void OfferRecoveryCopies();

private:
    std::vector<std::unique_ptr<MakerWindow>> windows_;
};

}  // namespace crossword
