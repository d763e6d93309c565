// The maker's form: title, credit line, keyword and ten rows of answer and
// clue, each field with its mistakes beside it. It holds no crossword: it
// reports what the teacher does and shows the document it is given.
#pragma once

#include <QIcon>
#include <QStringList>
#include <QWidget>

#include <array>
#include <utility>
#include <vector>

#include "maker_document.h"

class QAction;
class QGridLayout;
class QLabel;
class QToolButton;

namespace crossword {

class ErrorNote;
class FormLineEdit;
class FormSpelling;
class KeyLetterStrip;

class MakerFormView : public QWidget {
    Q_OBJECT
public:
    explicit MakerFormView(QWidget* parent = nullptr);

    // The window's undo and redo, for the fields' context menus.
    void SetHistoryActions(QAction* undo, QAction* redo);
    // The spelling of the answers and clues; its dictionary is read once the form is first shown.
    FormSpelling& spelling() const { return *spelling_; }

    // Shows the document, its errors and its warnings. Returns the first
    // field whose text this changed (after an undo, say), or null.
    QWidget* ShowDocument(const MakerDocument& document, const std::vector<MakerError>& errors,
                          const std::vector<MakerWarning>& warnings);

    // The row of the field last focused in the form (1..RowCount), 0 for a field above the rows.
    int CurrentRow() const { return currentRow_; }
    // Which field a widget of the form is, if it is one.
    std::optional<MakerField> FieldOf(const QWidget* widget) const;
    // The field's line (none for a line of the file the form does not show) and its note.
    FormLineEdit* FieldEdit(MakerField field) const { return FieldWidgets(field).first; }
    ErrorNote* NoteOf(MakerField field) const { return FieldWidgets(field).second; }

    struct RowWidgets {
        QLabel* number = nullptr;
        FormLineEdit* answer = nullptr;
        KeyLetterStrip* strip = nullptr;
        FormLineEdit* clue = nullptr;
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
        QToolButton* clear = nullptr;
        ErrorNote* answerNote = nullptr;
        ErrorNote* clueNote = nullptr;
    };
    FormLineEdit* title;
    FormLineEdit* credit;
    FormLineEdit* keyword;
    ErrorNote* titleNote;
    ErrorNote* creditNote;
    ErrorNote* keywordNote;
    // The file's lines that the form does not show (a line the reader cannot read, kept as written).
    ErrorNote* linesNote;
    std::array<RowWidgets, RowCount> rows;
    const RowWidgets& row(int r) const { return rows[static_cast<std::size_t>(r - 1)]; }

signals:
    void titleEdited(const QString& text);
    void creditEdited(const QString& text);
    void keywordEdited(const QString& text);
    void answerEdited(int row, const QString& text);
    void clueEdited(int row, const QString& text);
    void keyLetterClicked(int row, int position);
    void moveRowClicked(int row, int delta);
    void clearRowClicked(int row);
    void fixLettersClicked(int row);  // row 0: the keyword
    // An answer's or a clue's word replaced from its context menu: the field's whole new text.
    void spellingCorrected(MakerField field, const QString& text);
    void commentOutLinesClicked();
    void currentRowChanged(int row);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::pair<FormLineEdit*, ErrorNote*> FieldWidgets(MakerField field) const;
    QWidget* CreateHeader();
    QWidget* CreateRows();
    struct RowIcons {
        QIcon up, down, clear;
    };
    void CreateRow(QGridLayout* grid, int r, const RowIcons& icons);
    void ShowNote(FormLineEdit* field, ErrorNote* note, const QStringList& errors,
                  const QStringList& warnings, bool offerFix = false);
    void FocusChanged(QWidget* now);
    void NextOnEnter(FormLineEdit* from);
    void ShowCurrentRow();

    FormSpelling* spelling_;
    QGridLayout* rowsGrid_ = nullptr;
    std::array<int, RowCount> answerNoteSpan_{};
    int currentRow_ = 0;
    bool dictionaryAsked_ = false;
};

}  // namespace crossword
