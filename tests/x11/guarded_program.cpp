// A stand-in for the crossword as far as the display is concerned: starts
// the restore guardian, switches through the guarded display mode, and ends
// the way its arguments say. Steps, in order, each only when named:
//   switch     switch to 1024 x 768 (as the display session does)
//   restore    put back what the switch changed (as the session's end does)
//   elsewhere  switch to 800 x 600 behind the guard's back (another program)
// and then one ending:
//   exit | kill | segv | bus | fpe | abort   return 0, or die of that signal
//   signals    run the event loop until SIGTERM, SIGINT or SIGHUP, restore, return 0
//   hold       wait to be killed
// Prints "ready <guardian pid>" before the ending.
#include <QGuiApplication>

#include "restore_guardian.h"
#include "shutdown_signals.h"
#include "display_mode.h"
#include "xrandr_display_mode.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

int main(int argc, char** argv) {
    // A descriptor the program has open from before, which the guardian
    // must not keep.
    [[maybe_unused]] const int inherited = open("/dev/null", O_RDONLY);
    auto guardian = crossword::RestoreGuardian::Start();

    const std::set<std::string> steps(argv + 1, argv + argc);
    const std::string ending = argc > 1 ? argv[argc - 1] : "exit";
    QGuiApplication application(argc, argv);
    crossword::ShutdownSignals shutdownSignals;
    QObject::connect(&shutdownSignals, &crossword::ShutdownSignals::closeRequested, &application,
                     &QCoreApplication::quit);

    auto mode = crossword::OpenDisplayMode();
    mode->GuardWith(guardian);
    const auto restore = [&] { mode->Restore(); };
    if (steps.count("switch")) mode->SetScreenResolution(1024, 768);
    if (steps.count("restore")) restore();
    if (steps.count("elsewhere")) {
        const auto another = crossword::XrandrDisplayMode::Open(nullptr);
        if (!another) return 3;
        another->SetScreenResolution(800, 600);
    }

    std::printf("ready %d\n", static_cast<int>(guardian.Pid()));
    std::fflush(stdout);

    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const std::map<std::string, int> deaths{
        {"kill", SIGKILL}, {"segv", SIGSEGV}, {"bus", SIGBUS}, {"fpe", SIGFPE}};
    if (const auto death = deaths.find(ending); death != deaths.end()) raise(death->second);
    if (ending == "abort") std::abort();
    if (ending == "hold") {
        for (;;) pause();
    }
    if (ending == "signals") {
        application.exec();
        restore();
    }
    return 0;
}
