// Start-up and shutdown of the crossword.
#include <QApplication>
#include <QMessageBox>
#include <QThreadPool>

#include <cstdio>
#include <memory>
#include <optional>

#include "Unit1.h"
#include "Unit2.h"
#include "command_line.h"
#include "commands.h"
#include "credit.h"
#include "design_fit.h"
#include "design_font_config.h"
#include "design_scale.h"
#include "display_session.h"
#include "lab_results.h"
#include "lesson_file.h"
#include "letter_pad.h"
#include "lost_display_message.h"
#include "maker_module.h"
#include "on_screen_keyboard.h"
#include "qt_session.h"
#include "qt_text.h"
#include "restore_guardian.h"
#include "shutdown_signals.h"
#include "single_instance.h"
#include "startup_preload.h"
#include "utf8.h"
#include "window_system.h"

namespace {

QString AnotherCrosswordMessage(const QString& running, const QString& asked) {
    return QStringLiteral(
               "Сейчас открыт кроссворд «%1». Чтобы играть в «%2», закройте этот кроссворд и "
               "откройте файл снова.")
        .arg(running, asked);
}

// The window comes to the front; the open message, if any, stays above it.
void BringToFront(crossword::TForm1& form) {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* front = modal ? modal : &form;
    form.raise();
    front->raise();
    front->activateWindow();
}

// The letter pad as the command line says, by default where Qt reports a touch screen.
bool LetterPadWanted(crossword::CommandLine::Touch pad) {
    using Touch = crossword::CommandLine::Touch;
    return pad == Touch::Shown || (pad == Touch::WhereTouchScreen && crossword::TouchScreenPresent());
}

// The message window of a file that cannot be played, until the teacher
// closes it, or a logout, Ctrl+C or kill does; either way the file's status.
int ShowFileProblemsUntilClosed(const crossword::LessonFile& lesson) {
    const crossword::ShutdownSignals shutdownSignals;
    const auto window = crossword::FileProblemsWindow(lesson);
    QObject::connect(&shutdownSignals, &crossword::ShutdownSignals::closeRequested, window.get(),
                     &QWidget::close);
    window->exec();
    return lesson.ExitStatus();
}

// The game's events written into the pupil's record.
void ConnectResults(crossword::TForm1& form, crossword::LabResults& results) {
    QObject::connect(
        &form, &crossword::TForm1::pupilNamed, &form,
        [&results](const QString& pupil, const QString& className) { results.Start(pupil, className); });
    QObject::connect(&form, &crossword::TForm1::checked, &form,
                     [&form, &results] { results.Checked(form.game().state()); });
    QObject::connect(&form, &crossword::TForm1::hintAsked, &form,
                     [&form, &results] { results.HintAsked(form.game().state(), form.game().layout()); });
}

// The texts the game window shows from the crossword, for the fonts' set-up;
// nothing where it shows a message window of the file's mistakes first,
// whose texts may be anything and need every font of the system.
std::optional<std::vector<crossword::DesignText>> CrosswordTexts(
    const std::optional<crossword::LessonFile>& lesson) {
    if (!lesson) {
        const auto credit = crossword::DecodeUtf8(crossword::CreditLine);
        if (!credit) return std::nullopt;
        return crossword::DesignTextsOf(crossword::BuiltInPuzzle, *credit);
    }
    if (!lesson->Readable() || !lesson->Errors.empty()) return std::nullopt;
    return crossword::DesignTextsOf(lesson->File.puzzle(), lesson->File.ShownCredit());
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto command = crossword::ParseCommandLine(argc, argv);
    const bool windowed = command.Do == crossword::CommandLine::Action::Play ||
                          command.Do == crossword::CommandLine::Action::Edit;
    if (!windowed) return crossword::RunCommand(command, argv);
    // Asked to end while it starts, the program ends its own way once it can.
    crossword::DeferShutdownSignals();
    if (command.Do == crossword::CommandLine::Action::Edit)
        return crossword::RunMakerModule(command.File, argv);
    std::optional<crossword::LessonFile> lesson;
    if (!command.File.empty()) {
        lesson = crossword::ReadLessonFile(command.File);
        // Said at once, for a terminal; the message window says it too, once there is one.
        if (!lesson->Readable()) std::fputs(lesson->ReadFailureLine().c_str(), stderr);
    }

    // The environment is set while the process has one thread: the threads
    // started below read it.
    // Letters reach the cells as plain key events, with input methods off
    // (TEdit), and no other control takes text: no input-method plugin is
    // loaded for nothing.
    qputenv("QT_IM_MODULE", "none");
    crossword::UseDesignScale();
    if (const auto problem = crossword::ChooseWindowSystem()) {
        // A file that cannot be read was said already, and its status comes first.
        if (lesson && !lesson->Readable()) return crossword::ExitUsage;
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    // From here on, should the display go away, at any moment.
    crossword::ReportLostDisplayInOneLine();
    // Forked while the process has one thread; destroyed last.
    auto guardian = crossword::RestoreGuardian::Start();
    // Fonts and pictures get ready on other threads while QApplication starts.
    crossword::StartupPreload preload(CrosswordTexts(lesson));
    crossword::QtSession qt(argv);
    // Qt shares the drawing of a large picture among as many pool threads as
    // there are cores: the background's, once, at the first frame. One does
    // it as fast here, and the others' stacks and heaps would stay in the
    // game's memory (a quarter of a megabyte).
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // A file that cannot be played says why, before anything else: in its
    // own message window, or, where a crossword already runs full screen
    // above every other window, in that crossword's.
    bool playable = true;
    if (lesson) {
        preload.AwaitFonts();
        playable = crossword::CheckForPlay(*lesson);
    }
    crossword::SingleInstance instance(crossword::HandOverRequestFor(lesson, playable));
    if (instance.claim() != crossword::SingleInstance::Claim::Taken) {
        // Qt's font database ends fontconfig when the application goes: its
        // set-up on the other thread must be over by then, or the two race.
        preload.AwaitFonts();
        if (instance.claim() == crossword::SingleInstance::Claim::HandedOver)
            return qt.Status(lesson ? lesson->ExitStatus() : crossword::ExitOk);
        std::fputs(
            "crossword: на этом экране уже открыт кроссворд, но он не ответил вовремя; второй не запущен\n",
            stderr);
        return qt.Status(playable ? 1 : ShowFileProblemsUntilClosed(*lesson));
    }
    if (!playable) {
        // The message window plays nothing: while it is open, a later start plays.
        instance.Release();
        return qt.Status(ShowFileProblemsUntilClosed(*lesson));
    }
    // A logout, Ctrl+C or kill closes the window the normal way, and so
    // the display is restored below.
    crossword::ShutdownSignals shutdownSignals;

    preload.AwaitFonts();
    // Asked to hide while the letter pad shows; shown again once the display is back.
    std::optional<crossword::OnScreenKeyboardAway> keyboardAway;
    // Save and switch; the window covers the primary monitor as the switch left it.
    const auto displayMode = crossword::OpenDisplayMode();
    const crossword::DisplaySession display(*displayMode, &guardian);
    const crossword::Puzzle& puzzle = lesson ? lesson->File.puzzle() : crossword::BuiltInPuzzle;
    // Where the display kept its size under Wayland, the design is scaled to the output.
    const auto fitted = crossword::FitDesignToOutput(display.Monitor());
    auto Form1 = std::make_unique<crossword::TForm1>(
        fitted.value_or(display.Monitor()), puzzle,
        lesson ? std::optional<std::u32string_view>(lesson->File.ShownCredit()) : std::nullopt,
        fitted ? crossword::FormSize::AsDesigned : crossword::FormSize::FillsMonitor);
    if (LetterPadWanted(command.Pad)) {
        Form1->ShowLetterPad();
        keyboardAway.emplace();
    }
    // In a computer lab, the pupil's name first, and the result written as they play.
    std::optional<crossword::LabResults> results;
    if (const auto folder = crossword::LabResults::Folder(command)) {
        results.emplace(*folder, puzzle,
                        lesson ? lesson->Sha256 : crossword::Sha256Hex(crossword::WritePuzzleFile(puzzle)));
        ConnectResults(*Form1, *results);
        Form1->AskPupilName();
    }
    // Both windows belong to the program and are destroyed in reverse order
    // of creation, Form2 first; then the display session restores the display.
    // The message dialog is made when the first hint or message opens.
    std::unique_ptr<crossword::TForm2> Form2;
    Form1->SetMessageDialogMaker([&Form2, form = Form1.get()] {
        if (!Form2) Form2 = std::make_unique<crossword::TForm2>(*form);
        return Form2.get();
    });
    QObject::connect(&shutdownSignals, &crossword::ShutdownSignals::closeRequested, Form1.get(),
                     &QWidget::close);
    QObject::connect(&instance, &crossword::SingleInstance::activationRequested, Form1.get(),
                     [form = Form1.get()] { BringToFront(*form); });
    QObject::connect(
        &instance, &crossword::SingleInstance::otherCrosswordRequested, Form1.get(),
        [form = Form1.get(), running = crossword::ToQString(puzzle.Title)](const QString& asked) {
            BringToFront(*form);
            form->ShowNotice(QStringLiteral("Кроссворд уже открыт"), AnotherCrosswordMessage(running, asked));
        });
    QObject::connect(&instance, &crossword::SingleInstance::fileMistakesRequested, Form1.get(),
                     [form = Form1.get()](const QString& text) {
                         BringToFront(*form);
                         form->ShowNotice(QStringLiteral("Кроссворд"), text);
                     });

    Form1->show();
    Form1->activateWindow();
    const int status = QApplication::exec();
    // However the window closed: Escape, «закрыть», a logout or kill.
    if (results) results->End();
    Form2.reset();
    Form1.reset();
    // And the display session restores the display.
    return qt.Status(status);
}
