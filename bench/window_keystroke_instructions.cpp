// A keystroke through the main window: the key press and release that the
// window system delivers to TForm1 (which runs the game's check of every
// row on the release), on the offscreen platform, with callgrind counting
// only the keystrokes:
//
//   QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no
//     window_keystroke_instructions [ROUNDS]
//
// QTest delivers each event as the window system would and then processes
// the events it causes, the repaint of the cells that changed included.
// Each round types the whole crossword but its last letter, which is typed
// wrong, so that the completion message never opens and the focus wraps to
// cell 1 for the next round. Prints the number of keystrokes, by which
// scripts/bench divides the instructions counted.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>

#include "Unit1.h"
#include "Unit2.h"
#include "cell_edit.h"
#include "qt_text.h"

namespace {

QString AlmostSolved() {
    QString keys;
    for (const auto& row : crossword::BuiltInPuzzle.Rows) keys += crossword::ToQString(row.Answer);
    keys.back() = keys.back() == QChar(u'я') ? QChar(u'ю') : QChar(u'я');
    return keys;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s [ROUNDS]\n", argv[0]);
        return 2;
    }
    // The monitor the window is designed for.
    crossword::TForm1 form(crossword::MonitorGeometry{0, 0, 1024, 768});
    crossword::TForm2 dialog(form);
    form.SetMessageDialog(&dialog);
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }
    QWindow* window = form.windowHandle();
    const QString keys = AlmostSolved();

    long keystrokes = 0;
    for (int round = 0; round < rounds; ++round) {
        CALLGRIND_TOGGLE_COLLECT;
        for (const QChar letter : keys) {
            const auto key = Qt::Key(letter.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, window, key, QString(letter), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, window, key, QString(letter), Qt::NoModifier);
        }
        CALLGRIND_TOGGLE_COLLECT;
        keystrokes += keys.size();
    }
    // A benchmark whose keys stopped reaching the cells would measure the wrong thing.
    const auto& game = form.game();
    if (QApplication::focusWidget() != form.cell(1) ||
        game.state().SolvedCount != game.layout().WordCount - 1 || form.cell(1)->text() != keys.left(1)) {
        std::fprintf(stderr, "the keys did not fill the board as typed\n");
        return 1;
    }
    std::printf("keystrokes: %ld\n", keystrokes);
    return 0;
}
