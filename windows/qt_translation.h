// Qt's own texts (the edit controls' context menu and the like) in Russian,
// whatever the locale: the program's own texts are Russian already.
#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

namespace crossword {

// Where Qt keeps its translations on this system.
QString QtTranslationsPath();

// Installs the Russian translation of Qt's own texts from `directory` in the
// application until the returned translator is destroyed. Without the file
// it returns null and Qt's texts stay English; nothing else happens.
std::unique_ptr<QTranslator> InstallQtTranslation(const QString& directory = QtTranslationsPath());

}  // namespace crossword
