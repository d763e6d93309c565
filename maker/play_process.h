// The crossword being made, played full screen as a pupil plays it: by the
// program itself, in a process of its own, from a temporary file. The
// display switch, its restore and the one crossword per display are that
// process's; a crash there loses nothing of the maker's.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QProcess;
class QTemporaryDir;

namespace crossword {

class PlayProcess : public QObject {
    Q_OBJECT
public:
    explicit PlayProcess(QObject* parent = nullptr);
    // A game still running is asked to end, as a logout asks it.
    ~PlayProcess() override;

    // The program that plays: by default this one.
    void SetProgram(const QString& program) { program_ = program; }

    enum class Pad {
        AsTheGameChooses,  // where the computer reports a touch screen
        Shown,             // as at an interactive whiteboard (--touch)
    };
    // Writes the file's text to a temporary file named `name` and starts
    // playing it. Why it could not, or nothing once started.
    std::optional<QString> Start(const std::string& fileText, const QString& name,
                                 Pad pad = Pad::AsTheGameChooses);
    bool Running() const;
    // Removes the temporary folders of makers that were killed while they played.
    static void RemoveFoldersLeftBehind();
    // Ends a game still running, as a logout asks it, and waits for it; the
    // temporary file goes.
    void Stop();

signals:
    // The game has ended: `problem` says what went wrong, empty when nothing did.
    void ended(const QString& problem);

private:
    void Finish(const QString& problem);

    QString program_;
    QProcess* process_ = nullptr;
    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace crossword
