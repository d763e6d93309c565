/*
 * Keeps undo and redo out of a text field's hands: one function declines the keys, the other swaps
 * the menu entries.
 */
#include "window_history.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace crossword {

bool LeaveHistoryKey(QEvent& event) {
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (!key.matches(QKeySequence::Undo) && !key.matches(QKeySequence::Redo)) return false;
    event.ignore();
    return true;
}

void UseWindowHistory(QMenu& menu, QAction* undo, QAction* redo) {
    const QList<QAction*> own = menu.actions();
    if (own.size() < 2 || !undo || !redo) return;
    // The window's pair goes in first, while own[0] still marks the place.
    menu.insertActions(own[0], {undo, redo});
    menu.removeAction(own[0]);
    menu.removeAction(own[1]);
}

}  // namespace crossword
