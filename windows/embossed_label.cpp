/*
 * Replaces QLabel's own painting outright, drawing just the text with the label's alignment.
 */
#include "embossed_label.h"

#include <QPainter>

namespace crossword {

void EmbossedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int flags = static_cast<int>(alignment());
    // Light goes first, so the dark copy covers it where they overlap.
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Light));
    painter.drawText(rect().translated(1, 1), flags, text());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Dark));
    painter.drawText(rect(), flags, text());
}

}  // namespace crossword
