// A whole game through the main window on the offscreen platform, for
// valgrind's leak check (leak.windows.game): the program's start-up, a hint,
// clicks, a wrong letter and Backspace, the crossword typed to its completion
// message, Escape, and the windows' destruction in the program's order.
// Exits with 1 if the game did not go as a game goes.
#include <QApplication>

#include <cstdio>

#include "qt_text.h"
#include "startup_preload.h"
#include "window_driver.h"

namespace {

QString AllAnswers() {
    QString all;
    for (const auto& row : crossword::BuiltInPuzzle.Rows) all += crossword::ToQString(row.Answer);
    return all;
}

bool Fail(const char* what) {
    std::fprintf(stderr, "play_game: %s\n", what);
    return false;
}

bool Play() {
    crossword::testing::WindowDriver w;
    if (!w.activated) return Fail("the window did not become active");
    w.Click(w.form->Button1);
    w.Click(w.Cell(8));
    w.Type(QStringLiteral("бя"));
    w.Key(Qt::Key_Backspace, QStringLiteral("\b"));
    w.Click(w.Cell(1));
    w.Type(AllAnswers());
    if (w.messages.size() != 2 || w.messages.back().caption != QStringLiteral("Готово!"))
        return Fail("the hint and the completion message were not shown");
    w.Key(Qt::Key_Escape, QStringLiteral("\x1b"));
    if (w.form->isVisible()) return Fail("Escape did not close the window");
    w.Destroy();
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    crossword::StartupPreload preload;
    QApplication application(argc, argv);
    preload.AwaitFonts();
    return Play() ? 0 : 1;
}
