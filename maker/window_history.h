// The maker's text fields leave undo and redo to the window, whose history
// holds the whole form: their keys and their context menus' entries.
#pragma once

class QAction;
class QEvent;
class QMenu;

namespace crossword {

// Whether the event is a key of undo or redo, which the field does not take:
// ignored, a shortcut override goes on to the window's actions, and a key
// press to the window.
bool LeaveHistoryKey(QEvent& event);

// A field's own context menu with its undo and redo (its first two entries,
// the field being never read-only) replaced by the window's.
void UseWindowHistory(QMenu& menu, QAction* undo, QAction* redo);

}  // namespace crossword
