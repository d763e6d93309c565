// Wall time of the crossword maker's answer to one keystroke on the widest
// board a file may have (25 columns, 150 letters): the document edited, its
// mistakes found and measured, the form shown again, the game window rebuilt
// for the new crossword and drawn, and the preview painted, scaled to the
// maker's window. Its parts are measured apart too.
#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include "Unit1.h"
#include "Unit2.h"
#include "form_errors.h"
#include "form_line_edit.h"
#include "form_view.h"
#include "maker_preview.h"
#include "maker_window.h"
#include "offscreen_benchmarks.h"

namespace {

using namespace crossword;

bool failed = false;

std::string WidestCrosswordText() { return FileBytes(WIDEST_CROSSWORD); }

// The maker's window as a teacher has it, with the widest crossword open.
struct Maker {
    MakerWindow window;
    Maker() {
        window.resize(1280, 800);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        window.OpenFile(QStringLiteral(WIDEST_CROSSWORD));
        failed = failed || !window.Playable();
    }
};

// One keystroke in a field, then the preview painted as the next frame
// shows it. Keystrokes alternate: the field's last letter is deleted, then
// typed again, so that the crossword stays the same from pair to pair.
void Keystrokes(benchmark::State& state, FormLineEdit* field, Maker& maker) {
    field->setFocus();
    field->end(false);
    const QString text = field->text();
    const QChar last = text.back();
    bool deleted = false;
    for (auto _ : state) {
        if (deleted)
            QTest::sendKeyEvent(QTest::Click, maker.window.windowHandle(), Qt::Key(last.toUpper().unicode()),
                                QString(last), Qt::NoModifier);
        else
            QTest::sendKeyEvent(QTest::Click, maker.window.windowHandle(), Qt::Key_Backspace, QString(),
                                Qt::NoModifier);
        deleted = !deleted;
        maker.window.preview().repaint();
    }
    failed = failed || field->text().size() != text.size() - (deleted ? 1 : 0);
    state.counters["cells"] = maker.window.preview().form().game().layout().CellCount;
}

void KeystrokeInAnswer(benchmark::State& state) {
    Maker maker;
    Keystrokes(state, maker.window.form().row(10).answer, maker);
}
BENCHMARK(KeystrokeInAnswer)->Unit(benchmark::kMillisecond);

void KeystrokeInClue(benchmark::State& state) {
    Maker maker;
    Keystrokes(state, maker.window.form().row(10).clue, maker);
}
BENCHMARK(KeystrokeInClue)->Unit(benchmark::kMillisecond);

// The parts: the mistakes with the texts measured, and the game window
// rebuilt and drawn for the crossword.
void FindErrors(benchmark::State& state) {
    const MakerDocument document = MakerDocument::FromFileText(WidestCrosswordText());
    for (auto _ : state) benchmark::DoNotOptimize(FormErrors(document).size());
}
BENCHMARK(FindErrors)->Unit(benchmark::kMillisecond);

void RebuildPreview(benchmark::State& state) {
    const MakerDocument document = MakerDocument::FromFileText(WidestCrosswordText());
    const PuzzleFile crossword = document.Preview();
    MakerPreview preview;
    for (auto _ : state) preview.ShowCrossword(crossword, {});
    state.counters["cells"] = preview.form().game().layout().CellCount;
    failed = failed || preview.form().game().layout().CellCount != MaxCells;
}
BENCHMARK(RebuildPreview)->Unit(benchmark::kMillisecond);

}  // namespace

// The maker's window needs fonts and widgets, on no display. Fails when the
// crossword was not the playable 150-letter one it should be.
int main(int argc, char* argv[]) { return RunOffscreenBenchmarks<QApplication>(argc, argv, failed); }
