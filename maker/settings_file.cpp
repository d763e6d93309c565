/*
 * Finds, reads and writes the maker's settings file and fits a saved window place to the present
 * screen. Parsing and formatting are done elsewhere; what is added here is the path, the limit on
 * size, the messages on stderr and the dropping of recent files that are gone. No failure reaches
 * the caller: loading falls back to the defaults.
 */
#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

#include "atomic_file.h"
#include "bounded_file.h"
#include "program_info.h"

namespace crossword {

namespace {

void SayOnStderr(const QString& line) { std::fprintf(stderr, "crossword: %s\n", line.toUtf8().constData()); }

}  // namespace

QString MakerSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' +
           QLatin1StringView(ApplicationId) + QStringLiteral("/maker.conf");
}

MakerSettings LoadMakerSettings() {
    const QString path = MakerSettingsPath();
    std::string why;
    const auto text =
        ReadBoundedFile(QFile::encodeName(path).toStdString(), MaxSettingsBytes, "это не файл настроек", why);
    if (!text) {
        // No file at all is the ordinary first start and passes in silence; a file or a dangling
        // link that could not be read is reported.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            SayOnStderr(QStringLiteral("%1: %2; взяты настройки по умолчанию")
                            .arg(path, QString::fromStdString(why)));
        return {};
    }
    MakerSettings settings = ParseMakerSettings(*text);
    auto& files = settings.recentFiles;
    // Only the loaded list is shortened; the file on disk keeps its entries until settings are
    // next stored.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const std::string& file) {
                                   return !QFileInfo(QFile::decodeName(file.c_str())).isFile();
                               }),
                files.end());
    return settings;
}

void StoreMakerSettings(const MakerSettings& settings) {
    const QString path = MakerSettingsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (const auto failure =
            WriteFileAtomically(QFile::encodeName(path).toStdString(), FormatMakerSettings(settings)))
        SayOnStderr(
            QStringLiteral("%1: настройки не сохранены: %2").arg(path, QString::fromStdString(*failure)));
}

QRect PlaceWithin(const QRect& saved, const QRect& available) {
    // The size is cut first, so that the lower bound of each clamp below cannot exceed the upper.
    QRect place(saved.topLeft(), saved.size().boundedTo(available.size()));
    // QRect's right() is left + width - 1, hence the + 1. On a screen 1920 wide starting at 0,
    // right() is 1919, and a window 800 wide saved at 1800 moves to 1919 - 800 + 1 = 1120.
    place.moveLeft(std::clamp(place.left(), available.left(), available.right() - place.width() + 1));
    place.moveTop(std::clamp(place.top(), available.top(), available.bottom() - place.height() + 1));
    return place;
}

}  // namespace crossword
