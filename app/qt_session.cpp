/*
 * Runs the Qt set-up as member initialisers; NameDesktopEntry returns a bool so that its call has
 * a fixed place between application and translation.
 */
#include "qt_session.h"

#include <QTranslator>

#include "program_info.h"
#include "qt_translation.h"

namespace crossword {

namespace {

bool NameDesktopEntry() {
    QGuiApplication::setDesktopFileName(QLatin1StringView(ApplicationId));
    return true;
}

}  // namespace

QtSession::QtSession(char* argv[])
    : application_(argc_, argv), named_(NameDesktopEntry()), qtTranslation_(InstallQtTranslation()) {}

QtSession::~QtSession() = default;

}  // namespace crossword
