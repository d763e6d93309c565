/*
 * Lays out a warning icon, a wrapping text and an optional button in one row. The note starts
 * hidden, and ShowMessages shows or hides it depending on whether there are messages. The button
 * exists only after the first SetFixText, and its click is passed on as fixClicked.
 */
#include "error_note.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace crossword {

namespace {

const QColor ErrorColour(176, 0, 32);

}  // namespace

ErrorNote::ErrorNote(QWidget* parent) : QWidget(parent), icon_(new QLabel(this)), text_(new QLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setSpacing(4);
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    icon_->setAlignment(Qt::AlignTop);
    text_->setTextFormat(Qt::PlainText);  // the messages quote what the teacher typed
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, ErrorColour);
    text_->setPalette(palette);
    layout->addWidget(icon_, 0, Qt::AlignTop);
    layout->addWidget(text_, 1);
    hide();
}

void ErrorNote::SetFixText(const QString& text, const QString& toolTip) {
    if (!fix_) {
        fix_ = new QPushButton(this);
        fix_->setFocusPolicy(Qt::NoFocus);  // the window's menu has it for the keyboard
        fix_->hide();
        static_cast<QHBoxLayout*>(layout())->addWidget(fix_, 0, Qt::AlignTop);
        connect(fix_, &QPushButton::clicked, this, &ErrorNote::fixClicked);
    }
    fix_->setText(text);
    fix_->setToolTip(toolTip);
}

void ErrorNote::ShowMessages(const QStringList& messages, bool offerFix) {
    // Comes before the early return, because the offer can change while the messages stay the
    // same.
    if (fix_) fix_->setVisible(offerFix);
    // isHidden tells the note's own state even while its parent is not on screen, where isVisible
    // would be false regardless.
    if (messages == shown_ && isHidden() == messages.isEmpty()) return;
    shown_ = messages;
    text_->setText(messages.join(u'\n'));
    text_->setAccessibleName(text_->text());
    setVisible(!messages.isEmpty());
}

QString ErrorNote::Text() const { return isHidden() ? QString() : text_->text(); }

}  // namespace crossword
