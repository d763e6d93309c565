#include "file_name.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace crossword {

namespace {

constexpr qsizetype MaxNameLetters = 80;

bool Unsafe(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029 ||
           QStringView(u"/\\:*?\"<>|").contains(QChar(static_cast<char16_t>(c)));
}

}  // namespace

QString FileNameFromTitle(const QString& title) {
    QString name;
    for (char32_t c : title.toUcs4()) {
        if (Unsafe(c)) c = U' ';
        if (c == U' ' && (name.isEmpty() || name.endsWith(u' '))) continue;  // spaces run together
        name += QString::fromUcs4(&c, 1);
    }
    while (!name.isEmpty() && (name.front() == u'.' || name.front() == u'-' || name.front() == u' '))
        name.remove(0, 1);
    // The cut comes before the end is trimmed, because it can leave a dot or space last. The size
    // counts UTF-16 units, so the 80th may be half of a pair, which is dropped.
    if (name.size() > MaxNameLetters) {
        name.truncate(MaxNameLetters);
        if (name.back().isHighSurrogate()) name.chop(1);
    }
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' ')) name.chop(1);
    return name.isEmpty() ? QStringLiteral("Кроссворд") : name;
}

QString DefaultFolder() {
    // Qt names the documents folder whether it exists or not; many an account has none.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return QFileInfo(documents).absoluteFilePath();
    return QDir::home().absolutePath();
}

QString DefaultPathFor(const QString& title, const QString& extension) {
    return QDir(DefaultFolder()).filePath(FileNameFromTitle(title) + extension);
}

void SuggestFile(QFileDialog& dialog, const QString& path) {
    const QFileInfo file(path);
    const QString folder = QFileInfo(file.absolutePath()).isDir() ? file.absolutePath() : DefaultFolder();
    // The folder and the name apart: given a whole path, the dialog takes a
    // folder that does not exist as part of the name.
    dialog.setDirectory(folder);
    dialog.selectFile(file.fileName());
}

}  // namespace crossword
