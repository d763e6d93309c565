#include "error_note.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>

namespace crossword {

namespace {

const QColor ErrorColour(176, 0, 32);
// Dark enough to read on a light window, and no mistake's red.
const QColor WarningColour(138, 84, 0);

// The style's icon at its small size, drawn once for all the notes.
QPixmap NoteIcon(const QStyle& style, QStyle::StandardPixmap icon) {
    const int size = style.pixelMetric(QStyle::PM_SmallIconSize);
    const QString key = QStringLiteral("crossword-note-%1-%2-%3")
                            .arg(reinterpret_cast<quintptr>(&style))
                            .arg(static_cast<int>(icon))
                            .arg(size);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = style.standardIcon(icon).pixmap(size, size);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

// Its picture comes with its first line (ShowLines): most notes never show one.
QLabel* IconLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignTop);
    return label;
}

QLabel* TextLabel(QWidget* parent, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);  // the messages quote what the teacher typed
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// Shows the lines in the label and its icon, or hides both without any.
void ShowLines(QLabel* icon, QStyle::StandardPixmap kind, QLabel* text, const QString& lines) {
    if (!lines.isEmpty() && icon->pixmap().isNull()) icon->setPixmap(NoteIcon(*icon->style(), kind));
    text->setText(lines);
    text->setAccessibleName(lines);
    icon->setVisible(!lines.isEmpty());
    text->setVisible(!lines.isEmpty());
}

}  // namespace

ErrorNote::ErrorNote(QWidget* parent)
    : QWidget(parent),
      icon_(IconLabel(this)),
      text_(TextLabel(this, ErrorColour)),
      warningIcon_(IconLabel(this)),
      warningText_(TextLabel(this, WarningColour)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 2);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(2);
    layout->setColumnStretch(1, 1);
    layout->addWidget(icon_, 0, 0, Qt::AlignTop);
    layout->addWidget(text_, 0, 1);
    layout->addWidget(warningIcon_, 1, 0, Qt::AlignTop);
    layout->addWidget(warningText_, 1, 1);
    hide();
}

void ErrorNote::SetFixText(const QString& text, const QString& toolTip) {
    if (!fix_) {
        fix_ = new QPushButton(this);
        fix_->setFocusPolicy(Qt::NoFocus);  // the window's menu has it for the keyboard
        fix_->hide();
        static_cast<QGridLayout*>(layout())->addWidget(fix_, 0, 2, Qt::AlignTop);
        connect(fix_, &QPushButton::clicked, this, &ErrorNote::fixClicked);
    }
    fix_->setText(text);
    fix_->setToolTip(toolTip);
}

void ErrorNote::ShowMessages(const QStringList& messages, bool offerFix, const QStringList& warnings) {
    if (fix_) fix_->setVisible(offerFix);
    const bool none = messages.isEmpty() && warnings.isEmpty();
    if (messages == shown_ && warnings == warningsShown_ && isHidden() == none) return;
    shown_ = messages;
    warningsShown_ = warnings;
    ShowLines(icon_, QStyle::SP_MessageBoxWarning, text_, messages.join(u'\n'));
    QStringList headed;
    for (const QString& warning : warnings) headed << QStringLiteral("Предупреждение: ") + warning;
    ShowLines(warningIcon_, QStyle::SP_MessageBoxInformation, warningText_, headed.join(u'\n'));
    setVisible(!none);
}

QString ErrorNote::Text() const { return isHidden() ? QString() : text_->text(); }

QString ErrorNote::WarningText() const { return isHidden() ? QString() : warningText_->text(); }

}  // namespace crossword
