// The crossword being made as the pupil will see it: the game window itself,
// built offscreen for a 1024 × 768 monitor with no display session, drawn
// scaled to fit. A row can be marked (the one being edited) and rows with
// mistakes are tinted; a click on a cell of the board names its letter.
// The game window is built once the preview's first frame is on screen (or
// when it is first asked for), so that the maker's window shows at once.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

#include "puzzle_file.h"

namespace crossword {

class TForm1;

class MakerPreview : public QWidget {
    Q_OBJECT
public:
    explicit MakerPreview(QWidget* parent = nullptr);
    ~MakerPreview() override;

    // Shows this crossword from its start; rows[r - 1] tints row r as faulty.
    void ShowCrossword(const PuzzleFile& crossword, const std::array<bool, RowCount>& faultyRows);
    // The row being edited, 0 for none.
    void SetCurrentRow(int row);
    // The answers' letters in their cells, or the empty board the pupil starts from.
    void SetAnswersShown(bool shown);
    bool AnswersShown() const { return answersShown_; }
    int CurrentRow() const { return currentRow_; }
    const std::array<bool, RowCount>& FaultyRows() const { return faulty_; }

    // The game window the preview draws, and the picture it drew of it.
    const TForm1& form() const;
    const QImage& frame() const;
    // The crossword it shows.
    const PuzzleFile& crossword() const { return *crossword_; }
    // Where the 1024 × 768 frame is drawn in the widget.
    QRectF FrameRect() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    // A cell of the board was clicked: letter `position` (1-based) of row `row`.
    void letterClicked(int row, int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Builds the game window and draws it, once.
    void Build() const;
    void Render() const;
    void FillCells();
    // The cell under a point of the widget: its row and letter, or {0, 0}.
    std::pair<int, int> CellAt(QPointF point) const;
    QRectF RowBand(int row) const;  // in frame coordinates

    std::unique_ptr<PuzzleFile> crossword_;
    mutable std::unique_ptr<TForm1> form_;  // null until built
    mutable QImage frame_;
    mutable QPixmap scaled_;  // frame_ at the size it is drawn, made when needed
    bool buildAsked_ = false;
    std::array<bool, RowCount> faulty_{};
    int currentRow_ = 0;
    bool answersShown_ = false;
};

}  // namespace crossword
