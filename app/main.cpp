// Start-up and shutdown of the crossword.
#include <QApplication>

#include <cstdio>
#include <memory>
#include <optional>

#include "Unit1.h"
#include "Unit2.h"
#include "command_line.h"
#include "commands.h"
#include "design_scale.h"
#include "end_before_qt_teardown.h"
#include "frame_safe_close.h"
#include "lesson_file.h"
#include "lost_display_message.h"
#include "qt_translation.h"
#include "restore_guardian.h"
#include "shutdown_signals.h"
#include "single_instance.h"
#include "startup_preload.h"
#include "window_system.h"

int main(int argc, char* argv[]) {
    const auto command = crossword::ParseCommandLine(argc, argv);
    if (command.Do != crossword::CommandLine::Action::Play) return crossword::RunCommand(command, argv);
    // Asked to end while it starts, the program ends its own way once it can.
    crossword::DeferShutdownSignals();
    std::optional<crossword::LessonFile> lesson;
    if (!command.File.empty() && !(lesson = crossword::ReadLessonFile(command.File)))
        return crossword::ExitUsage;

    // The environment is set while the process has one thread: the threads
    // started below read it.
    // Letters reach the cells as plain key events, with input methods off
    // (TEdit), and no other control takes text: no input-method plugin is
    // loaded for nothing.
    qputenv("QT_IM_MODULE", "none");
    crossword::UseDesignScale();
    if (const auto problem = crossword::ChooseWindowSystem()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    // From here on, should the display go away, at any moment.
    crossword::ReportLostDisplayInOneLine();
    // Forked while the process has one thread; destroyed last.
    auto guardian = crossword::RestoreGuardian::Start();
    // Fonts and pictures get ready on other threads while QApplication starts.
    crossword::StartupPreload preload;
    int qtArgc = 1;  // the arguments are the program's own, none for Qt
    QApplication application(qtArgc, argv);
    // Destroyed just before the application: under Wayland the program ends there.
    crossword::EndBeforeQtTeardown endBeforeQtTeardown;
    // Wayland's app_id and X's desktop-file hint: the desktop entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("crossword-zelmarit"));
    // Under Wayland a window closes only between two of its frames: Qt 6.4 could abort otherwise.
    const crossword::FrameSafeClose frameSafeClose;
    const crossword::SingleInstance instance;
    if (instance.AnotherRuns()) {
        // Qt's font database ends fontconfig when the application goes: its
        // set-up on the other thread must be over by then, or the two race.
        preload.AwaitFonts();
        return endBeforeQtTeardown.Status(0);  // the running one comes to the front instead
    }
    const auto qtTranslation = crossword::InstallQtTranslation();
    // A logout, Ctrl+C or kill closes the window the normal way, which restores the display.
    crossword::ShutdownSignals shutdownSignals;
    auto display = crossword::OpenGuardedDisplayMode(guardian);

    preload.AwaitFonts();
    // A bad file is reported before the display is switched.
    if (lesson && !crossword::CheckBeforePlay(*lesson))
        return endBeforeQtTeardown.Status(crossword::ExitBadFile);
    // Form1's creation saves the screen size and switches the display.
    auto Form1 =
        lesson ? std::make_unique<crossword::TForm1>(*display, lesson->File.puzzle(), lesson->File.Credit())
               : std::make_unique<crossword::TForm1>(*display);
    // Both windows belong to the program and are destroyed in reverse order
    // of creation: Form2, then Form1, whose destruction restores the display.
    auto Form2 = std::make_unique<crossword::TForm2>(*Form1);
    Form1->SetMessageDialog(Form2.get());
    QObject::connect(&shutdownSignals, &crossword::ShutdownSignals::closeRequested, Form1.get(),
                     &QWidget::close);
    QObject::connect(&instance, &crossword::SingleInstance::activationRequested, Form1.get(),
                     [form = Form1.get()] {
                         // The open message, if any, stays above the window it belongs to.
                         QWidget* modal = QApplication::activeModalWidget();
                         QWidget* front = modal ? modal : form;
                         form->raise();
                         front->raise();
                         front->activateWindow();
                     });

    Form1->show();
    Form1->activateWindow();
    return endBeforeQtTeardown.Status(application.exec());
}
