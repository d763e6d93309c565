#include "edit_crossword.h"

#include <QFile>

#include <cstdio>

#include "lost_display_message.h"
#include "qt_session.h"
#include "run_maker.h"
#include "shutdown_signals.h"
#include "startup_preload.h"
#include "window_system.h"

// The maker is an ordinary window: no display switch, so no guardian, and
// no claim on the display, so that its «Играть» can start the game.
extern "C" int crossword_edit(const char* file, char* argv[], bool (*endAskedBefore)()) {
    // The module has its own copy of the signals' handling: it takes over
    // from the program's, with a request that came while the module loaded.
    crossword::DeferShutdownSignals();
    if (endAskedBefore()) crossword::DeferShutdownSignal();
    if (const auto problem = crossword::ChooseWindowSystem()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    crossword::ReportLostDisplayInOneLine();
    // Fontconfig's set-up and the preview's pictures on other threads while
    // QApplication starts; the maker's own texts take the system's fonts.
    crossword::StartupPreload preload;
    crossword::QtSession qt(argv);
    preload.AwaitFonts();
    // A logout, Ctrl+C or kill keeps the unsaved work and ends the game first.
    crossword::ShutdownSignals shutdownSignals;
    crossword::MakerSession maker(QFile::decodeName(file));
    QObject::connect(&shutdownSignals, &crossword::ShutdownSignals::closeRequested, &maker,
                     &crossword::MakerSession::EndNow);
    return qt.Status(maker.Run());
}
