#include "cell_edit.h"

#include <QMouseEvent>
#include <QPainter>

#include "design_colours.h"

namespace crossword {

QColor ToQColor(TColor color, const QColor& systemColor) { return color < 0 ? systemColor : ToQColor(color); }

TEdit::TEdit(int tag, QWidget* parent) : QLineEdit(parent), tag_(tag) {
    setFrame(false);
    // Letters arrive as plain key events, so each one goes through the game's rules.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TEdit::ShowCell(const Cell& cell) {
    // Compared with the control's own text, which an edit may have changed,
    // without building a string: the window shows every cell after each key.
    const QString shown = text();
    const bool same =
        cell.empty() ? shown.isEmpty() : shown.size() == 1 && shown.at(0).unicode() == cell.Letter;
    if (!same) setText(cell.empty() ? QString() : QString::fromUcs4(&cell.Letter, 1));
    if (cell.Color != shownColor_) {
        shownColor_ = cell.Color;
        QPalette p = palette();
        p.setColor(QPalette::Base, ToQColor(cell.Color, parentWidget()->palette().color(QPalette::Base)));
        setPalette(p);
    }
}

void TEdit::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

// A second press on the same spot within the double-click time comes as a
// double click alone, with no press: it starts a click as a press does.
void TEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLineEdit::mouseDoubleClickEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLineEdit::mouseReleaseEvent(event);
    if (click) emit clicked(tag_);
}

void TEdit::paintEvent(QPaintEvent* event) {
    QPainter(this).fillRect(rect(), palette().color(QPalette::Base));
    QLineEdit::paintEvent(event);
    QPainter border(this);
    border.setPen(palette().color(QPalette::WindowText));
    border.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace crossword
