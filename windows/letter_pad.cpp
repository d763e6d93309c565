/*
 * Draws a small keyboard inside a form and turns presses of its buttons into key events. The
 * constructor copies one of two layouts and makes a button for each entry; the pressed and
 * released signals both end in SendKey, which delivers to the widget with the focus. The buttons
 * take no focus themselves, so the field being typed in keeps it. A left drag on the pad outside
 * its buttons moves it within its parent.
 */
#include "letter_pad.h"

#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "cell_entry.h"
#include "design_colours.h"
#include "design_fonts.h"

namespace crossword {

namespace {

// The colours of the background's panels: their fill, the frame's brown and
// its gilt line, and the parchment around them.
const QColor PanelFill(253, 246, 230);
const QColor FrameBrown(128, 62, 29);
const QColor GiltLine(201, 160, 104);
const QColor Parchment(239, 221, 181);

QRect ToQRect(const PadBox& box) { return {box.Left, box.Top, box.Width, box.Height}; }

// The Qt key and text of a key press that types this character.
Qt::Key QtKey(char32_t key) {
    // Qt numbers letter keys by their upper-case code point, so U+0436 gives the key 0x0416. The
    // cast to one char16_t needs characters that fit a single UTF-16 unit.
    return key == BackspaceKey ? Qt::Key_Backspace
                               : Qt::Key(QChar(static_cast<char16_t>(key)).toUpper().unicode());
}
QString KeyText(char32_t key) { return QString(QChar(static_cast<char16_t>(key))); }

// One key, drawn as a board cell is. A key pressed stays down until the
// finger lifts, wherever it lifts: every press has its one release.
class PadKeyButton : public QAbstractButton {
public:
    PadKeyButton(char32_t key, QWidget* parent) : QAbstractButton(parent), key_(key) {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        if (key != BackspaceKey) setText(KeyText(key));
        // The last case reads text(), so setText has to come before it.
        setAccessibleName(key == BackspaceKey ? QStringLiteral("стереть")
                          : key == U' '       ? QStringLiteral("пробел")
                                              : QStringLiteral("буква ") + text());
    }

protected:
    // QAbstractButton asks this on every move with the button held, and would emit released when
    // the pointer leaves and pressed again when it returns.
    bool hitButton(const QPoint&) const override { return true; }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), isDown() ? CurrentCellColour() : QColor(Qt::white));
        painter.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom lines at x + width and y + height; one less
        // keeps them inside the widget, at column 39 of a key 40 wide.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (key_ == BackspaceKey) {
            DrawEraseSign(painter);
            return;
        }
        painter.setFont(Arial(key_ == U' ' ? 16 : 24, true));
        painter.drawText(rect(), Qt::AlignCenter, key_ == U' ' ? QStringLiteral("пробел") : text());
    }

private:
    // A key pointing left with a cross in it, as keyboards mark Backspace.
    void DrawEraseSign(QPainter& painter) const {
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF c = QRectF(rect()).center();
        QPainterPath sign;
        sign.moveTo(c + QPointF(-15, 0));
        sign.lineTo(c + QPointF(-7, -10));
        sign.lineTo(c + QPointF(14, -10));
        sign.lineTo(c + QPointF(14, 10));
        sign.lineTo(c + QPointF(-7, 10));
        sign.closeSubpath();
        painter.setPen(QPen(DesignMaroon(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(sign);
        // The cross is centred at (4, 0), right of the centre, in the square part of the outline
        // rather than in its point.
        painter.drawLine(c + QPointF(-1, -5), c + QPointF(9, 5));
        painter.drawLine(c + QPointF(-1, 5), c + QPointF(9, -5));
    }

    char32_t key_;
};

}  // namespace

LetterPad::LetterPad(QWidget* form, PadKeys keys) : QWidget(form) {
    setObjectName(QStringLiteral("LetterPad"));
    setAccessibleName(QStringLiteral("буквы"));
    setFixedSize(PadWidth, keys == PadKeys::Name ? NamePadHeight : PadHeight);
    setCursor(Qt::OpenHandCursor);
    if (keys == PadKeys::Name) {
        const auto name = NamePadKeys();
        layout_.assign(name.begin(), name.end());
    } else {
        const auto letters = LetterPadKeys();
        layout_.assign(letters.begin(), letters.end());
    }
    for (const PadKey& place : layout_) {
        const char32_t key = place.Key;
        // The pad owns the button as its parent. The lambdas capture key by value, since they run
        // long after the loop variable is gone.
        auto* button = new PadKeyButton(key, this);
        button->setGeometry(ToQRect(place.Place));
        connect(button, &QAbstractButton::pressed, this, [this, key] { SendKey(QEvent::KeyPress, key); });
        connect(button, &QAbstractButton::released, this, [this, key] { SendKey(QEvent::KeyRelease, key); });
        keys_.push_back(button);
    }
}

// Relies on keys_ being filled in the order of layout_, so that one index serves both; gives null
// for a character the pad does not have.
QAbstractButton* LetterPad::Key(char32_t key) const {
    const auto found =
        std::find_if(layout_.begin(), layout_.end(), [key](const PadKey& k) { return k.Key == key; });
    return found == layout_.end() ? nullptr : keys_[static_cast<std::size_t>(found - layout_.begin())];
}

// Where the keyboard's key would go: the window's focus, or the window itself.
void LetterPad::SendKey(QEvent::Type type, char32_t key) {
    QWidget* focus = window()->focusWidget();
    QKeyEvent event(type, QtKey(key), Qt::NoModifier, KeyText(key));
    // sendEvent handles the event before it returns, which is why an event on the stack will do.
    QCoreApplication::sendEvent(focus ? focus : window(), &event);
}

void LetterPad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Each fill covers all but the rim of the one before: two pixels of brown stay outside, then
    // gilt up to PadBorder.
    painter.fillRect(rect(), FrameBrown);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), GiltLine);
    const QRect inside = rect().adjusted(PadBorder, PadBorder, -PadBorder, -PadBorder);
    painter.fillRect(inside, PanelFill);
    // The handle: parchment with two columns of studs.
    const QRect handle(inside.left(), inside.top(), PadHandleWidth - 1, inside.height());
    painter.fillRect(handle, Parchment);
    // Studs are 3 pixels high with gaps of 4. With the handle's top at 0 and bottom at 99 they
    // start at 6, 13 and so on to 90; the next, at 97, would break the lower margin.
    for (int y = handle.top() + 6; y + 3 <= handle.bottom() - 4; y += 7)
        for (int x : {handle.left() + 4, handle.left() + 11}) painter.fillRect(x, y, 3, 3, FrameBrown);
}

void LetterPad::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // Kept in the pad's own coordinates: the point of the pad that stays under the pointer during
    // the drag.
    grabbedAt_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void LetterPad::mouseMoveEvent(QMouseEvent* event) {
    if (!grabbedAt_) return QWidget::mouseMoveEvent(event);
    // Goes through the parent's coordinates because the pad itself moves between events. A pad at
    // (100, 200) grabbed at (5, 30), with the pointer now at (15, 30) in it, gives (115, 230) -
    // (5, 30) = (110, 200).
    const QPoint topLeft = mapToParent(event->position().toPoint()) - *grabbedAt_;
    const PadBox kept = KeepPadInside({topLeft.x(), topLeft.y(), width(), height()}, parentWidget()->width(),
                                      parentWidget()->height());
    move(kept.Left, kept.Top);
}

void LetterPad::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    // Without a grab point, later moves go to QWidget and leave the pad where it is.
    grabbedAt_.reset();
    setCursor(Qt::OpenHandCursor);
}

// Looks at the devices Qt knows at the time of the call, so a touch screen connected later shows
// only in a new call.
bool TouchScreenPresent() {
    const auto devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

}  // namespace crossword
