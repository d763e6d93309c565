// Takes a picture of the crossword maker's window with a crossword file
// open, on the platform the environment names (offscreen, or an X server):
//   maker_screenshot PICTURE.png [FILE [WIDTH HEIGHT [ROW]]]
// An empty FILE is a new crossword; ROW, if given, is the row whose answer has the focus.
#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

#include "form_line_edit.h"
#include "form_view.h"
#include "maker_window.h"
#include "qt_translation.h"

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: maker_screenshot PICTURE.png [FILE [WIDTH HEIGHT [ROW]]]\n", stderr);
        return 2;
    }
    // Settings of its own, so that no window geometry is taken from the user's.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication application(argc, argv);
    const auto translation = crossword::InstallQtTranslation();
    crossword::MakerWindow window;
    if (argc > 2 && argv[2][0] != '\0') window.OpenFile(QString::fromLocal8Bit(argv[2]));
    if (argc > 4) window.resize(QString::fromLatin1(argv[3]).toInt(), QString::fromLatin1(argv[4]).toInt());
    window.show();
    if (argc > 5) window.form().row(QString::fromLatin1(argv[5]).toInt()).answer->setFocus();
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "maker_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
