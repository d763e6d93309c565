#include "play_process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QFile>
#include <QTemporaryDir>

#include "atomic_file.h"

namespace crossword {

namespace {

// What the game said on its standard error, as a message: a page at most.
QString ErrorOutput(QProcess& process) {
    QString text = QString::fromUtf8(process.readAllStandardError().left(4096)).trimmed();
    if (text.startsWith(QLatin1String("crossword: "))) text.remove(0, 11);
    return text;
}

}  // namespace

PlayProcess::PlayProcess(QObject* parent)
    : QObject(parent), program_(QCoreApplication::applicationFilePath()) {}

PlayProcess::~PlayProcess() {
    if (!Running()) return;
    process_->disconnect(this);
    process_->terminate();
    if (!process_->waitForFinished(3000)) process_->kill();
    process_->waitForFinished(1000);
}

bool PlayProcess::Running() const { return process_ && process_->state() != QProcess::NotRunning; }

std::optional<QString> PlayProcess::Start(const std::string& fileText, const QString& name) {
    if (Running()) return QStringLiteral("кроссворд уже открыт для игры");
    folder_ = std::make_unique<QTemporaryDir>();
    if (!folder_->isValid())
        return QStringLiteral("не удалось создать временную папку: ") + folder_->errorString();
    const QString path = folder_->filePath(name + QStringLiteral(".crossword"));
    if (const auto failure = WriteFileAtomically(QFile::encodeName(path).toStdString(), fileText))
        return QStringLiteral("не удалось записать временный файл: ") + QString::fromStdString(*failure);

    delete process_;
    process_ = new QProcess(this);
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardInputFile(QProcess::nullDevice());
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Finish(QStringLiteral("не удалось запустить игру: ") + process_->errorString());
    });
    connect(process_, &QProcess::finished, this, [this](int status, QProcess::ExitStatus how) {
        if (how == QProcess::CrashExit)
            Finish(
                QStringLiteral("игра завершилась аварийно. Экран восстановлен, кроссворд в конструкторе "
                               "не пострадал."));
        else if (status == 0)
            Finish({});
        else if (const QString said = ErrorOutput(*process_); !said.isEmpty())
            Finish(said);
        else
            Finish(QStringLiteral("игра завершилась с кодом %1").arg(status));
    });
    // "--": the file's name is a name whatever it starts with.
    process_->start(program_, {QStringLiteral("--"), path});
    return std::nullopt;
}

void PlayProcess::Finish(const QString& problem) {
    folder_.reset();
    emit ended(problem);
}

}  // namespace crossword
