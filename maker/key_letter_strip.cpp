/*
 * Paints a word as a row of square cells and turns mouse clicks into 1-based letter positions.
 * ShowAnswer stores what is to be seen, and painting, hovering and hit testing all take their
 * geometry from LetterRect, so a click lands on the cell that was drawn there. A click changes
 * nothing here: it is only signalled, and the key letter moves when ShowAnswer is called again.
 * Position 0 stands for no letter throughout.
 */
#include "key_letter_strip.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "design_colours.h"
#include "puzzle.h"
#include "qt_text.h"

namespace crossword {

namespace {

const QColor KeyFrameColour(0, 120, 130);
const QColor WrongLetterColour(200, 0, 0);

}  // namespace

KeyLetterStrip::KeyLetterStrip(QWidget* parent) : QWidget(parent) {
    // Without tracking, move events come only while a button is held, and the hover colour would
    // not follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setToolTip(QStringLiteral("Щёлкните букву, чтобы сделать её ключевой"));
    Describe();
}

void KeyLetterStrip::ShowAnswer(std::u32string_view answer, int keyLetter, char32_t wanted) {
    if (answer == answer_ && keyLetter == keyLetter_ && wanted == wanted_) return;
    // True for a shorter strip as well. Going from 5 to 7 letters keeps the width of 8 cells and
    // asks for no new layout; going from 8 to 9 does.
    const bool longer = std::max<std::size_t>(answer.size(), StripMinimumCells) !=
                        std::max<std::size_t>(answer_.size(), StripMinimumCells);
    answer_ = answer;
    keyLetter_ = keyLetter;
    wanted_ = wanted;
    // The old position may lie past the end of the new answer; the next mouse move finds it again.
    hovered_ = 0;
    if (longer) updateGeometry();
    Describe();
    update();
}

int KeyLetterStrip::CellSize() const { return fontMetrics().height() + 3; }

QSize KeyLetterStrip::sizeHint() const {
    const int cells = std::max<int>(static_cast<int>(answer_.size()), StripMinimumCells);
    // With cells of 20 pixels, 8 of them take 8 * 21 + 1 = 169: a pixel after each and one before
    // the first.
    return {cells * (CellSize() + 1) + 1, CellSize() + 2};
}

QRect KeyLetterStrip::LetterRect(int position) const {
    const int size = CellSize();
    return {1 + (position - 1) * (size + 1), (height() - size) / 2, size, size};
}

int KeyLetterStrip::LetterAt(QPoint point) const {
    // The extra pixel right and below gives the gap between two cells to the left one, so no click
    // falls between letters.
    for (int i = 1; i <= static_cast<int>(answer_.size()); ++i)
        if (LetterRect(i).adjusted(0, 0, 1, 1).contains(point)) return i;
    return 0;
}

void KeyLetterStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    if (answer_.empty() && wanted_) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral(" нужна буква «%1»").arg(ToQString(std::u32string(1, wanted_))));
        return;
    }
    for (int i = 1; i <= static_cast<int>(answer_.size()); ++i) {
        const QRect cell = LetterRect(i);
        const char32_t letter = answer_[static_cast<std::size_t>(i - 1)];
        const bool key = i == keyLetter_;
        painter.setPen(key ? QPen(KeyFrameColour, 2) : QPen(palette().color(QPalette::Mid)));
        painter.setBrush(key             ? KeyCellColour()
                         : i == hovered_ ? CurrentCellColour()
                                         : palette().color(QPalette::Base));
        // A one-pixel pen draws a rectangle one pixel beyond its width and height; the two-pixel
        // key frame is drawn further in to stay inside its cell.
        painter.drawRect(key ? cell.adjusted(1, 1, -1, -1) : cell.adjusted(0, 0, -1, -1));
        painter.setPen(IsEntryLetter(letter) ? palette().color(QPalette::Text) : WrongLetterColour);
        painter.drawText(cell, Qt::AlignCenter, ToQString(std::u32string(1, letter)));
    }
}

void KeyLetterStrip::mouseMoveEvent(QMouseEvent* event) {
    const int at = LetterAt(event->position().toPoint());
    setCursor(at ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (at != hovered_) {
        hovered_ = at;
        update();
    }
}

void KeyLetterStrip::leaveEvent(QEvent* event) {
    hovered_ = 0;
    update();
    QWidget::leaveEvent(event);
}

void KeyLetterStrip::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const int at = LetterAt(event->position().toPoint())) emit letterClicked(at);
}

// What a screen reader says of the strip: which letter is the key letter.
void KeyLetterStrip::Describe() {
    if (keyLetter_ >= 1 && keyLetter_ <= static_cast<int>(answer_.size()))
        setAccessibleDescription(
            QStringLiteral("ключевая буква «%1», %2-я")
                .arg(ToQString(answer_.substr(static_cast<std::size_t>(keyLetter_ - 1), 1)))
                .arg(keyLetter_));
    else
        setAccessibleDescription(QStringLiteral("ключевая буква не отмечена"));
}

}  // namespace crossword
