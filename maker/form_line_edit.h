// A line of the maker's form. Undo and redo are the window's, over the
// whole form: the line leaves their keys and menu entries to it. An answer's
// or a clue's line marks the words the dictionary does not know and offers
// its words for them at the top of its context menu.
#pragma once

#include <QLineEdit>
#include <QPointer>

#include <vector>

#include "form_spelling.h"

class QAction;
class QMenu;

namespace crossword {

class FormLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FormLineEdit(QWidget* parent = nullptr);

    // The window's undo and redo, offered in the line's context menu.
    void SetHistoryActions(QAction* undo, QAction* redo);
    // Shows the text the form holds, from its start unless the line is being
    // edited; the line is left alone, its cursor and selection too, when it
    // shows that already. True when the text changed.
    bool ShowText(const QString& text);

    // The line's words checked as the field's. Misspelt words are
    // underlined with a red wave, an answer not in the dictionary with a
    // grey dotted line and a tool tip; the word just typed, ending at the
    // cursor of the focused line, waits until the cursor leaves it.
    void SetSpelling(FormSpelling* spelling, SpelledField field);
    // The words marked as the line draws them now.
    const std::vector<SpellMark>& SpellMarks() const { return shownMarks_; }
    // The context menu's entries for the word at `position`: the
    // suggestions (or «Нет вариантов»), then a separator; none for a
    // position in no marked word. Each entry replaces the word.
    void AddSuggestions(QMenu& menu, int position);

signals:
    // A suggestion chosen for a word: the line's whole text with it, to
    // become one step of the form's history.
    void spellingCorrected(const QString& text);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateSpelling();
    void DrawMarks();

    QPointer<QAction> undo_;
    QPointer<QAction> redo_;
    QPointer<FormSpelling> spelling_;  // the form's, which may go before its lines
    SpelledField field_ = SpelledField::Clue;
    std::vector<SpellMark> marks_;       // of the text as it is
    std::vector<SpellMark> shownMarks_;  // drawn: without the word being typed
    bool composing_ = false;             // an input method's text not yet committed
};

}  // namespace crossword
