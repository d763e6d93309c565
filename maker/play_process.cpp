#include "play_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "atomic_file.h"
#include "maker_messages.h"

namespace crossword {

namespace {

// What the game said on its standard error, as a message: a page at most,
// a sentence from its capital letter to its full stop.
QString ErrorOutput(QProcess& process) {
    QString text = QString::fromUtf8(process.readAllStandardError().left(4096)).trimmed();
    if (text.startsWith(QLatin1String("crossword: "))) text.remove(0, 11);
    if (text.isEmpty()) return text;
    return QString::fromStdString(Sentence(text.toStdString()));
}

// The play folders of a maker, named after its process: those of one that
// has gone (killed) are left behind, and the next game removes them.
const QString FolderPrefix = QStringLiteral("crossword-play-");

QString FolderTemplate(qint64 pid) {
    return QDir(QDir::tempPath()).filePath(FolderPrefix + QString::number(pid) + QStringLiteral("-XXXXXX"));
}

}  // namespace

PlayProcess::PlayProcess(QObject* parent)
    : QObject(parent), program_(QCoreApplication::applicationFilePath()) {}

void PlayProcess::RemoveFoldersLeftBehind() {
    const QDir temp(QDir::tempPath());
    for (const QFileInfo& folder :
         temp.entryInfoList({FolderPrefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString pid = folder.fileName().mid(FolderPrefix.size()).section(u'-', 0, 0);
        bool number = false;
        const pid_t owner = static_cast<pid_t>(pid.toLongLong(&number));
        if (!number || owner <= 0 || folder.ownerId() != ::getuid()) continue;
        if (::kill(owner, 0) != 0 && errno == ESRCH) QDir(folder.absoluteFilePath()).removeRecursively();
    }
}

PlayProcess::~PlayProcess() { Stop(); }

void PlayProcess::Stop() {
    if (Running()) {
        process_->disconnect(this);
        process_->terminate();
        if (!process_->waitForFinished(3000)) process_->kill();
        process_->waitForFinished(1000);
    }
    folder_.reset();
}

bool PlayProcess::Running() const { return process_ && process_->state() != QProcess::NotRunning; }

std::optional<QString> PlayProcess::Start(const std::string& fileText, const QString& name, Pad pad) {
    if (Running()) return QStringLiteral("Кроссворд уже открыт для игры.");
    RemoveFoldersLeftBehind();
    folder_ = std::make_unique<QTemporaryDir>(FolderTemplate(QCoreApplication::applicationPid()));
    if (!folder_->isValid())
        return QStringLiteral("Не удалось создать временную папку в %1.").arg(QDir::tempPath());
    const QString path = folder_->filePath(name + QStringLiteral(".crossword"));
    if (const auto failure = WriteFileAtomically(QFile::encodeName(path).toStdString(), fileText)) {
        folder_.reset();
        return QStringLiteral("Не удалось записать временный файл: %1.")
            .arg(QString::fromStdString(*failure));
    }

    delete process_;
    process_ = new QProcess(this);
    // Should the maker be killed, the game ends too, its own way: it restores the display.
    process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setStandardInputFile(QProcess::nullDevice());
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Finish(QStringLiteral("Не удалось запустить игру: программа «%1» не запускается.").arg(program_));
    });
    connect(process_, &QProcess::finished, this, [this](int status, QProcess::ExitStatus how) {
        if (how == QProcess::CrashExit)
            Finish(
                QStringLiteral("Игра завершилась аварийно. Экран восстановлен, кроссворд в конструкторе "
                               "не пострадал."));
        else if (status == 0)
            Finish({});
        else if (const QString said = ErrorOutput(*process_); !said.isEmpty())
            Finish(said);
        else
            Finish(QStringLiteral("Игра завершилась с кодом %1.").arg(status));
    });
    // "--": the file's name is a name whatever it starts with.
    // The teacher trying the crossword is no pupil of the lab.
    QStringList arguments{QStringLiteral("--no-results"), QStringLiteral("--"), path};
    if (pad == Pad::Shown) arguments.prepend(QStringLiteral("--touch"));
    process_->start(program_, arguments);
    return std::nullopt;
}

void PlayProcess::Finish(const QString& problem) {
    folder_.reset();
    emit ended(problem);
}

}  // namespace crossword
