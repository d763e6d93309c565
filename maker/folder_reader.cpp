#include "folder_reader.h"

#include <QDeadlineTimer>
#include <QMetaObject>

namespace crossword {

void FolderWorker::Read() {
    auto result = std::make_shared<FolderResult>();
    result->Reading = folder_.Look(result->Changes);
    emit read(std::move(result));
}

FolderReader::FolderReader(const std::string& path, QObject* parent)
    : QObject(parent), thread_(new QThread), worker_(new FolderWorker(path)) {
    qRegisterMetaType<std::shared_ptr<FolderResult>>();
    thread_->setObjectName(QStringLiteral("ResultsFolder"));
    worker_->moveToThread(thread_);
    // Queued from the worker's thread, and to nowhere once this object is gone.
    connect(worker_, &FolderWorker::read, this, &FolderReader::read);
    thread_->start();
}

FolderReader::~FolderReader() {
    thread_->quit();
    if (thread_->wait(QDeadlineTimer(EndWaitMs))) {
        delete worker_;
        delete thread_;
        return;
    }
    // A reading hangs: the worker and its thread go once it has ended.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
}

void FolderReader::Request() {
    QMetaObject::invokeMethod(worker_, &FolderWorker::Read, Qt::QueuedConnection);
}

}  // namespace crossword
