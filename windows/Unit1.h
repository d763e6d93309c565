// The main window: the whole playing surface. It turns Qt events into calls
// of the game and shows what the game says; it holds no game state itself.
#pragma once

#include <QImage>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game.h"
#include "monitor_geometry.h"

class QLabel;
class QMessageBox;
class QPushButton;

namespace crossword {

class LetterPad;
class NameScreen;
class TEdit;
class TForm2;

// How large the form is in its full-screen window: as large as the monitor,
// or as designed for 1024 × 768, centred with the margin around it (where
// the design is scaled to fit the monitor).
enum class FormSize { FillsMonitor, AsDesigned };

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Runs FormCreate: sizes the window to cover the monitor, lays out the
    // board. A credit replaces the program's own credit line.
    explicit TForm1(const MonitorGeometry& monitor, const Puzzle& puzzle = BuiltInPuzzle,
                    std::optional<std::u32string_view> credit = std::nullopt,
                    FormSize formSize = FormSize::FillsMonitor);
    // Runs FormDestroy: frees the cells.
    ~TForm1() override;

    // Shows another crossword from its start, as if the window had been built
    // for it: the crossword maker's preview keeps one window and shows each
    // version of the crossword being made in it. The puzzle and the credit
    // must outlive the window or the next call.
    void ShowPuzzle(const Puzzle& puzzle, std::optional<std::u32string_view> credit);

    // The dialog through which hints and the completion message are shown;
    // the window does not own it.
    void SetMessageDialog(TForm2* dialog) { Form2 = dialog; }
    // Or the dialog made by `maker` when the first message opens (the window
    // does not own it either).
    void SetMessageDialogMaker(std::function<TForm2*()> maker) { makeForm2_ = std::move(maker); }

    // A word from outside the game (another start of the program) in a
    // message box of this window, above it, its texts shown as plain text.
    // It opens without waiting; while it is open a second word replaces it.
    void ShowNotice(const QString& caption, const QString& text);

    // Shows the letter pad for a touch screen, where it covers nothing of
    // the board, and moves «подсказка» beside «закрыть» to make room.
    void ShowLetterPad();

    // Before the crossword, the name screen covers the board and asks for
    // the pupil's name and class (with the name's letter pad, where the
    // letter pad shows); pupilNamed once they are given, and the crossword
    // plays as ever. Escape there closes the window, as anywhere.
    void AskPupilName();
    NameScreen* Names = nullptr;  // only while it asks

    const Game& game() const { return *game_; }
    // Cell n, 1..CellCount.
    TEdit* cell(int n) const { return Cells[static_cast<std::size_t>(n - 1)]; }

    // The form's client area, FormWidth x FormHeight, centred in the
    // full-screen window: the parent of every designed control and cell.
    QWidget* ClientArea;
    // The designed controls; per-row ones are indexed by row - 1.
    QLabel* Label1;
    QLabel* Label2;
    std::array<QLabel*, RowCount> c{};
    std::array<QLabel*, RowCount> v{};
    std::array<QLabel*, RowCount> Lbl{};
    QLabel* Label3;
    QPushButton* Button1;
    QPushButton* Button2;
    LetterPad* Pad = nullptr;  // only once ShowLetterPad has run

    std::int32_t FormWidth = 0;
    std::int32_t FormHeight = 0;

public slots:
    void Button1Click();
    void Button2Click();

signals:
    void pupilNamed(const QString& pupil, const QString& className);
    // After each answer check, before its completion message shows.
    void checked();
    // A hint is asked for, before it shows.
    void hintAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateDesignedControls();
    void FormCreate();
    void FormDestroy();
    void FormActivate();
    void FormKeyPress(char32_t key);
    void EdKeyPress(int n, char32_t key);
    void EdKeyUp();
    void EdClick(int n);
    void EdTextEdited(int n, const QString& text);
    void prover();

    void CreateCells();
    void ShowCells();
    void ShowPictures();
    void ShowMessage(const DialogMessage& message);
    int CellNumber(const QObject* object) const;

    const MonitorGeometry monitor_;
    const FormSize formSize_;
    const Puzzle* puzzle_;
    std::optional<std::u32string_view> credit_;
    std::optional<Game> game_;
    std::vector<TEdit*> Cells;
    QImage Image2;
    QPointer<TForm2> Form2;            // null once the dialog is gone
    QSet<int> releasesOfClosingKeys_;  // keys held down as the message closed
    QPointer<QMessageBox> notice_;
    bool activated_ = false;
    bool positioned_ = false;

    bool backgroundTaken_ = false;        // Image2 is taken at the first paint
    std::function<TForm2*()> makeForm2_;  // until it has made the dialog
};

}  // namespace crossword
