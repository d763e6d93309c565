#include "state_folder.h"

#include <QDir>
#include <QFile>

#include "program_info.h"

namespace crossword {

QString ProgramStateFolder() {
    QString state = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    // XDG says: a relative XDG_STATE_HOME is to be ignored.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QLatin1StringView(ApplicationId));
}

}  // namespace crossword
