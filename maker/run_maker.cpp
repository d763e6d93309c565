/*
 * Builds the maker's window, chooses between opening and starting a crossword, and runs the event
 * loop.
 */
#include "run_maker.h"

#include <QApplication>
#include <QFileInfo>

#include "maker_window.h"

namespace crossword {

int RunMaker(const QString& file) {
    MakerWindow window;
    if (!file.isEmpty()) {
        // A link whose target is gone fails exists(), so isSymLink() keeps it from being taken for
        // a new file.
        if (QFileInfo(file).exists() || QFileInfo(file).isSymLink())
            window.OpenFile(file);
        else
            window.StartNew(file);
    }
    window.show();
    return QApplication::exec();
}

}  // namespace crossword
