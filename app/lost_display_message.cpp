#include "lost_display_message.h"

#include "window_system.h"

#include <QString>

#include <cstdio>
#include <mutex>
#include <string>

namespace crossword {
namespace {

QtMessageHandler qtHandler = nullptr;
std::string displayName;
std::once_flag reported;

// Qt's words when the display goes away, before it ends the program.
bool IsLostDisplay(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && IsLostDisplay(message)) {
        // Qt may say it more than once on its way out, from more than one
        // thread, and ends the process right after: a second caller waits
        // until the line is out.
        std::call_once(reported, [] {
            std::fprintf(stderr,
                         "crossword: потеряна связь с экраном %s; запустите кроссворд снова из меню рабочего "
                         "стола\n",
                         displayName.c_str());
        });
        return;
    }
    qtHandler(type, context, message);
}

}  // namespace

void ReportLostDisplayInOneLine() {
    displayName = DisplayName().toStdString();
    qtHandler = qInstallMessageHandler(Handle);
}

}  // namespace crossword
