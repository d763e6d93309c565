// A line of the maker's form. Undo and redo are the window's, over the
// whole form: the line leaves their keys and menu entries to it.
#pragma once

#include <QLineEdit>
#include <QPointer>

class QAction;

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

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPointer<QAction> undo_;
    QPointer<QAction> redo_;
};

}  // namespace crossword
