#include "form_line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextCharFormat>

#include "window_history.h"

namespace crossword {

namespace {

const QColor MisspeltColour(220, 0, 0);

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

void FormLineEdit::SetSpelling(FormSpelling* spelling, SpelledField field) {
    spelling_ = spelling;
    field_ = field;
    connect(this, &QLineEdit::textChanged, this, &FormLineEdit::UpdateSpelling);
    connect(this, &QLineEdit::cursorPositionChanged, this, &FormLineEdit::UpdateSpelling);
    connect(spelling, &FormSpelling::ready, this, &FormLineEdit::UpdateSpelling);
    UpdateSpelling();
}

void FormLineEdit::UpdateSpelling() {
    if (!spelling_) return;
    marks_ = spelling_->Marks(text(), field_);
    std::vector<SpellMark> shown;
    for (const SpellMark& mark : marks_)
        if (!hasFocus() || mark.start + mark.length != cursorPosition()) shown.push_back(mark);
    if (field_ == SpelledField::Answer)
        setToolTip(
            shown.empty()
                ? QString()
                : QStringLiteral("Слова «%1» нет в словаре: проверьте его, если это не термин.").arg(text()));
    // Drawn again also when the same: a new text may have new formats.
    if (shown.empty() && shownMarks_.empty()) return;
    shownMarks_ = std::move(shown);
    DrawMarks();
}

// The marks are the formats of the line's own text layout, which an input
// method's event sets (relative to the cursor): the line draws them under
// its text as it scrolls and selects, and the text keeps its place.
void FormLineEdit::DrawMarks() {
    if (composing_) return;  // the input method's formats stand until it commits
    QList<QInputMethodEvent::Attribute> formats;
    for (const SpellMark& mark : shownMarks_) {
        QTextCharFormat format;
        if (mark.kind == SpellMark::Kind::Misspelt) {
            format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            format.setUnderlineColor(MisspeltColour);
        } else {
            format.setUnderlineStyle(QTextCharFormat::DotLine);
            format.setUnderlineColor(palette().color(QPalette::PlaceholderText));
        }
        formats << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, mark.start - cursorPosition(),
                                                mark.length, format);
    }
    QInputMethodEvent marks(QString(), formats);
    QLineEdit::inputMethodEvent(&marks);
}

void FormLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    QLineEdit::inputMethodEvent(event);
    // The input method's event replaced the formats with its own, or none.
    composing_ = !event->preeditString().isEmpty();
    if (!composing_ && !shownMarks_.empty()) DrawMarks();
}

void FormLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    UpdateSpelling();
}

void FormLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    UpdateSpelling();
}

bool FormLineEdit::event(QEvent* event) { return LeaveHistoryKey(*event) || QLineEdit::event(event); }

void FormLineEdit::AddSuggestions(QMenu& menu, int position) {
    if (!spelling_) return;
    const auto mark = std::find_if(marks_.begin(), marks_.end(), [position](const SpellMark& m) {
        return position >= m.start && position <= m.start + m.length;
    });
    if (mark == marks_.end()) return;
    const QString before = text();
    const int start = mark->start, length = mark->length;
    QAction* first = menu.actions().value(0);
    const QStringList suggestions = spelling_->Suggestions(before.mid(start, length), field_);
    for (const QString& suggestion : suggestions) {
        auto* action = new QAction(suggestion, &menu);
        connect(action, &QAction::triggered, this, [this, before, start, length, suggestion] {
            if (text() != before) return;  // changed while the menu was open
            emit spellingCorrected(before.left(start) + suggestion + before.mid(start + length));
            setCursorPosition(start + static_cast<int>(suggestion.size()));
        });
        menu.insertAction(first, action);
    }
    if (suggestions.isEmpty()) {
        auto* none = new QAction(QStringLiteral("Нет вариантов"), &menu);
        none->setEnabled(false);
        menu.insertAction(first, none);
    }
    menu.insertSeparator(first);
}

// The line's own menu, its undo and redo (its first two entries, the line
// being never read-only) replaced by the window's; the dictionary's words
// for a marked word above them.
void FormLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    UseWindowHistory(*menu, undo_, redo_);
    AddSuggestions(*menu, event->reason() == QContextMenuEvent::Mouse ? cursorPositionAt(event->pos())
                                                                      : cursorPosition());
    menu->popup(event->globalPos());
}

}  // namespace crossword
