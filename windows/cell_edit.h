// One letter cell of the board: a flat edit control with a one-pixel border
// whose background colour and letter the window sets from the game.
#pragma once

#include <QLineEdit>

#include "play_state.h"

namespace crossword {

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(int tag, QWidget* parent);

    // The cell's number, 1..CellCount.
    int Tag() const { return tag_; }
    void ShowCell(const Cell& cell);

signals:
    // A mouse click on the cell (press and release inside it).
    void clicked(int tag);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int tag_;
    bool pressed_ = false;
    TColor shownColor_ = clWindow;
};

// The Qt colour of a COLORREF value; system colours map to the palette's own.
QColor ToQColor(TColor color, const QColor& systemColor);

}  // namespace crossword
