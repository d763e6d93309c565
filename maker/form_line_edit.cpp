#include "form_line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace crossword {

namespace {

bool HistoryKey(const QKeyEvent& event) {
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
}

}  // namespace

FormLineEdit::FormLineEdit(QWidget* parent) : QLineEdit(parent) {}

void FormLineEdit::SetHistoryActions(QAction* undo, QAction* redo) {
    undo_ = undo;
    redo_ = redo;
}

bool FormLineEdit::ShowText(const QString& text) {
    if (this->text() == text) return false;
    setText(text);
    if (!hasFocus()) setCursorPosition(0);
    return true;
}

bool FormLineEdit::event(QEvent* event) {
    // Not taken as the line's own: the window's shortcut gets the key.
    if (event->type() == QEvent::ShortcutOverride && HistoryKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void FormLineEdit::keyPressEvent(QKeyEvent* event) {
    if (HistoryKey(*event)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The line's own menu, its undo and redo (its first two entries, the line
// being never read-only) replaced by the window's.
void FormLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction*> own = menu->actions();
    if (own.size() >= 2 && undo_ && redo_) {
        menu->insertActions(own[0], {undo_.data(), redo_.data()});
        menu->removeAction(own[0]);
        menu->removeAction(own[1]);
    }
    menu->popup(event->globalPos());
}

}  // namespace crossword
