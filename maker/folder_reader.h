// A results folder read on a thread of its own (ResultsFolder::Look): a
// share that hangs (a server gone, a network cable pulled) holds up that
// thread only, never the window. Readings run one after another, in the
// order asked, each telling what changed since the one before.
#pragma once

#include <QObject>
#include <QThread>

#include <memory>
#include <string>

#include "results_folder.h"

namespace crossword {

struct FolderResult {
    FolderReading Reading;
    FolderChanges Changes;
};

// Lives on the reader's thread, with the folder's stamps, which only it touches.
class FolderWorker : public QObject {
    Q_OBJECT
public:
    explicit FolderWorker(const std::string& path) : folder_(path) {}
    void Read();

signals:
    void read(std::shared_ptr<crossword::FolderResult> result);

private:
    ResultsFolder folder_;
};

class FolderReader : public QObject {
    Q_OBJECT
public:
    explicit FolderReader(const std::string& path, QObject* parent = nullptr);
    // Waits EndWaitMs at most for a reading under way: one that hangs ends
    // on its own, its result unseen.
    ~FolderReader() override;
    static constexpr int EndWaitMs = 200;

    // One more reading, after those asked before.
    void Request();

signals:
    // On this object's thread, once for each Request, in their order.
    void read(std::shared_ptr<crossword::FolderResult> result);

private:
    QThread* thread_;
    FolderWorker* worker_;
};

}  // namespace crossword
