// The letter pad: the 32 letters and an erase key, for a touch screen with
// no keyboard. A key on it is a key of the keyboard: its press and release
// reach the widget that has the window's keyboard focus, through the
// window's own key path, as the keyboard's do. The pad never takes the focus.
#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <QPoint>
#include <QWidget>

#include <optional>
#include <vector>

#include "letter_pad_layout.h"

namespace crossword {

// The keys a pad has: the letters of the board's cells, or those of a
// pupil's name and class (NamePadKeys).
enum class PadKeys { Letters, Name };

class LetterPad : public QWidget {
public:
    // PadWidth x PadHeight (NamePadHeight for the name's keys), a child of
    // the form; dragged by its frame, it stays on the form.
    explicit LetterPad(QWidget* form, PadKeys keys = PadKeys::Letters);

    // The key of a character on the pad, or of BackspaceKey for the erase key; null for any other.
    QAbstractButton* Key(char32_t key) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SendKey(QEvent::Type type, char32_t key);

    std::vector<PadKey> layout_;
    std::vector<QAbstractButton*> keys_;
    std::optional<QPoint> grabbedAt_;  // where the frame was grabbed, in the pad
};

// Whether Qt reports a touch screen among the input devices.
bool TouchScreenPresent();

}  // namespace crossword
