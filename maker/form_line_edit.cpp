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

void FormLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto actions = menu->actions();
    for (QAction* action : actions) {
        const QString name = action->objectName();
        QAction* replacement = name == QLatin1String("edit-undo")   ? undo_.data()
                               : name == QLatin1String("edit-redo") ? redo_.data()
                                                                    : nullptr;
        if (name != QLatin1String("edit-undo") && name != QLatin1String("edit-redo")) continue;
        if (replacement) menu->insertAction(action, replacement);
        menu->removeAction(action);
    }
    menu->popup(event->globalPos());
}

}  // namespace crossword
