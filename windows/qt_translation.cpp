#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace crossword {

QString QtTranslationsPath() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

std::unique_ptr<QTranslator> InstallQtTranslation(const QString& directory) {
    auto translator = std::make_unique<QTranslator>();
    // qtbase alone: the program uses no other Qt module that has texts.
    if (!translator->load(QStringLiteral("qtbase_ru"), directory)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace crossword
