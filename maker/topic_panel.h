// The panel «Слова темы» beside the maker's form: the teacher's list of the
// topic's words, pasted or opened from a file, and the assistant that fills
// the keyword's rows from it («Подобрать») or suggests keywords it can carry.
// It shows what the window gives it and says what the teacher does; the
// list itself is the document's.
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

#include "topic_fill.h"
#include "topic_list.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace crossword {

class TopicPanel : public QWidget {
    Q_OBJECT
public:
    explicit TopicPanel(QWidget* parent = nullptr);

    // The window's undo and redo, over the whole form, the list's edits too.
    void SetHistoryActions(QAction* undo, QAction* redo);
    // Shows the document's list, left alone (its cursor too) when the field
    // holds it already, and counts its words; with a keyword typed, the
    // buttons that fill from it are offered.
    void ShowList(std::string_view utf8, bool keywordTyped);
    // What the last fill did: how many rows it filled, and each blocked row.
    void ShowFill(const TopicFill& fill);
    // The list's words as last shown.
    const std::vector<TopicWord>& Words() const { return words_; }

    QPlainTextEdit* list;
    QPushButton* openButton;
    QPushButton* fillButton;
    QPushButton* suggestButton;
    QLabel* summary;  // the words counted, and those no cell takes
    QLabel* result;   // what the last fill did

signals:
    void listEdited(const QString& text);
    void openClicked();
    void fillClicked();
    void suggestClicked();

private:
    std::string shown_;
    bool parsed_ = false;
    std::vector<TopicWord> words_;
    bool usable_ = false;  // a word of the list can be an answer
};

}  // namespace crossword
