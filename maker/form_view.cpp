/*
 * Builds the maker's form from widgets and carries its traffic both ways. What the teacher types
 * or clicks leaves as signals that name a field or a row counted from 1; the crossword itself is
 * not changed here. The new state comes back through ShowDocument, which writes the texts, sorts
 * errors and warnings to their notes and sets the row buttons. Focus changes, watched for the
 * whole application, decide which row is current. The answers and clues share one FormSpelling,
 * and the first paint asks for its dictionary.
 */
#include "form_view.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "error_note.h"
#include "form_line_edit.h"
#include "form_spelling.h"
#include "key_letter_strip.h"
#include "maker_keyword.h"
#include "qt_text.h"
#include "theme_icon.h"

namespace crossword {

namespace {

using Kind = MakerField::Kind;

// The muted colour is a palette role, not a fixed value, so it follows the theme.
QLabel* Hint(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The button shows an icon alone, so one text serves as both tooltip and accessible name. As it
// takes no focus, a click by itself leaves the teacher's field focused and the current row as it
// was.
QToolButton* RowButton(QWidget* parent, const QIcon& icon, const QString& text) {
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setToolTip(text);
    button->setAccessibleName(text);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // the menu «Строка» has them for the keyboard
    return button;
}

QString Letter(char32_t c) { return ToQString(std::u32string(1, c)); }

}  // namespace

// spelling_ is made in the initializer list because CreateRow hands it to the fields while the
// body runs. The stretch takes the spare height below the two groups. focusChanged reports widgets
// of the whole application, so FocusChanged has to sift them.
MakerFormView::MakerFormView(QWidget* parent) : QWidget(parent), spelling_(new FormSpelling(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateHeader());
    layout->addWidget(CreateRows());
    layout->addStretch(1);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

QWidget* MakerFormView::CreateHeader() {
    auto* box = new QGroupBox(QStringLiteral("Кроссворд"), this);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(4);
    int line = 0;
    auto field = [&](const QString& label, const QString& accessible, const QString& placeholder,
                     FormLineEdit*& edit, ErrorNote*& note) {
        edit = new FormLineEdit(box);
        edit->setAccessibleName(accessible);
        edit->setPlaceholderText(placeholder);
        auto* caption = new QLabel(label, box);
        // Without a buddy the & in the caption would give no Alt shortcut to the field.
        caption->setBuddy(edit);
        note = new ErrorNote(box);
        grid->addWidget(caption, line, 0);
        grid->addWidget(edit, line++, 1);
        grid->addWidget(note, line++, 1);
        // The capture copies the pointer out of the reference parameter, so edit must already be
        // set here, and the handler does not depend on the call that made it.
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { NextOnEnter(edit); });
    };
    field(QStringLiteral("&Заголовок:"), QStringLiteral("Заголовок"),
          QStringLiteral("например, Кроссворд «Физика»"), title, titleNote);
    field(QStringLiteral("П&одпись:"), QStringLiteral("Подпись под заголовком"),
          QStringLiteral("необязательно: ваше имя, класс"), credit, creditNote);
    field(QStringLiteral("Ключевое &слово:"), QStringLiteral("Ключевое слово"),
          QStringLiteral("например, энергия"), keyword, keywordNote);
    keywordNote->SetFixText(QStringLiteral("Исправить"),
                            QStringLiteral("Заменить «ё» на «е» и заглавные буквы на строчные"));
    connect(keywordNote, &ErrorNote::fixClicked, this, [this] { emit fixLettersClicked(0); });
    grid->addWidget(Hint(QStringLiteral("Буквы ключевого слова встают в строки по порядку, сверху вниз, "
                                        "пропуская пустые строки. Можно и наоборот: отметьте ключевую букву "
                                        "в каждом ответе, и ключевое слово сложится само."),
                         box),
                    line, 1);
    // textEdited, unlike textChanged, is not emitted by setText, so it reports the teacher's
    // typing and not a text set by the program.
    connect(title, &QLineEdit::textEdited, this, &MakerFormView::titleEdited);
    connect(credit, &QLineEdit::textEdited, this, &MakerFormView::creditEdited);
    connect(keyword, &QLineEdit::textEdited, this, &MakerFormView::keywordEdited);
    return box;
}

QWidget* MakerFormView::CreateRows() {
    auto* box = new QGroupBox(QStringLiteral("Строки (по горизонтали)"), this);
    auto* grid = new QGridLayout(box);
    rowsGrid_ = grid;
    grid->setVerticalSpacing(2);
    // The clue's column takes the width left over by the others.
    grid->setColumnStretch(3, 1);
    const QString headers[] = {QStringLiteral("Ответ"), QStringLiteral("Ключевая буква"),
                               QStringLiteral("Описание")};
    for (int column = 1; column <= 3; ++column) {
        auto* header = new QLabel(headers[column - 1], box);
        QFont font = header->font();
        font.setBold(true);
        header->setFont(font);
        grid->addWidget(header, 0, column);
    }
    linesNote = new ErrorNote(box);
    linesNote->SetFixText(
        QStringLiteral("Сделать комментариями"),
        QStringLiteral("Оставить эти строки в файле комментариями («#»): они не пропадут и не "
                       "помешают играть"));
    connect(linesNote, &ErrorNote::fixClicked, this, &MakerFormView::commentOutLinesClicked);
    grid->addWidget(linesNote, 1 + 2 * RowCount + 1, 1, 1, 4);
    // Looked up once for all thirty buttons.
    const RowIcons icons{
        ThemeIconOr(QStringLiteral("go-up"), *style(), QStyle::SP_ArrowUp),
        ThemeIconOr(QStringLiteral("go-down"), *style(), QStyle::SP_ArrowDown),
        ThemeIconOr(QStringLiteral("edit-clear"), *style(), QStyle::SP_DialogDiscardButton),
    };
    for (int r = 1; r <= RowCount; ++r) CreateRow(grid, r, icons);
    grid->addWidget(Hint(QStringLiteral("Пустая строка останется пустой и на поле. Ответ — строчными "
                                        "русскими буквами, без «ё» и пробелов."),
                         box),
                    1 + 2 * RowCount, 1, 1, 3);
    return box;
}

// Makes the widgets of row r, counted from 1, stores them in rows[r - 1] and connects them. The
// handlers capture r by value, so each signal names its row without a search; moving a row's
// content must therefore leave the widgets where they are.
void MakerFormView::CreateRow(QGridLayout* grid, int r, const RowIcons& icons) {
    QWidget* box = grid->parentWidget();
    RowWidgets& w = rows[static_cast<std::size_t>(r - 1)];
    const int line = 1 + 2 * (r - 1);
    // Alt and the row's digit go to its answer (Alt+0 to row 10).
    w.number = new QLabel(r < 10 ? QStringLiteral("&%1.").arg(r) : QStringLiteral("1&0."), box);
    w.number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w.answer = new FormLineEdit(box);
    w.answer->setAccessibleName(QStringLiteral("Ответ, строка %1").arg(r));
    w.number->setBuddy(w.answer);
    w.strip = new KeyLetterStrip(box);
    w.strip->setAccessibleName(QStringLiteral("Ключевая буква, строка %1").arg(r));
    w.clue = new FormLineEdit(box);
    w.clue->setAccessibleName(QStringLiteral("Описание, строка %1").arg(r));
    w.clue->setMinimumWidth(160);
    // Measured as twelve letters «о» in the field's own font, the same in each row, so the answers
    // line up; a longer answer scrolls inside the field.
    w.answer->setFixedWidth(w.answer->fontMetrics().horizontalAdvance(QString(12, u'о')));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    w.up = RowButton(box, icons.up, QStringLiteral("Поднять строку %1").arg(r));
    w.down = RowButton(box, icons.down, QStringLiteral("Опустить строку %1").arg(r));
    w.clear = RowButton(box, icons.clear, QStringLiteral("Очистить строку %1").arg(r));
    for (QToolButton* b : {w.up, w.down, w.clear}) buttons->addWidget(b);

    w.answerNote = new ErrorNote(box);
    w.answerNote->SetFixText(QStringLiteral("Исправить"),
                             QStringLiteral("Заменить «ё» на «е» и заглавные буквы на строчные"));
    w.clueNote = new ErrorNote(box);

    grid->addWidget(w.number, line, 0);
    grid->addWidget(w.answer, line, 1);
    grid->addWidget(w.strip, line, 2);
    grid->addWidget(w.clue, line, 3);
    grid->addLayout(buttons, line, 4);
    // Both notes lie on the grid line under the row, and this one first covers columns 1 to 3, the
    // clue note's cell included. ShowDocument narrows it when the clue's note is showing.
    grid->addWidget(w.answerNote, line + 1, 1, 1, 3);
    // Must equal the span given to addWidget just above: ShowDocument compares against it to
    // decide whether to place the note anew.
    answerNoteSpan_[static_cast<std::size_t>(r - 1)] = 3;
    grid->addWidget(w.clueNote, line + 1, 3);

    connect(w.answer, &QLineEdit::textEdited, this, [this, r](const QString& t) { emit answerEdited(r, t); });
    connect(w.clue, &QLineEdit::textEdited, this, [this, r](const QString& t) { emit clueEdited(r, t); });
    connect(w.strip, &KeyLetterStrip::letterClicked, this, [this, r](int p) { emit keyLetterClicked(r, p); });
    connect(w.up, &QToolButton::clicked, this, [this, r] { emit moveRowClicked(r, -1); });
    connect(w.down, &QToolButton::clicked, this, [this, r] { emit moveRowClicked(r, +1); });
    connect(w.clear, &QToolButton::clicked, this, [this, r] { emit clearRowClicked(r); });
    connect(w.answerNote, &ErrorNote::fixClicked, this, [this, r] { emit fixLettersClicked(r); });
    for (FormLineEdit* edit : {w.answer, w.clue})
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { NextOnEnter(edit); });
    // The fields of all rows get the same FormSpelling, so the dictionary is read once and its
    // look-ups are shared; the field kind selects the rules. The header's fields are given none.
    w.answer->SetSpelling(spelling_, SpelledField::Answer);
    w.clue->SetSpelling(spelling_, SpelledField::Clue);
    // A word replaced from the menu goes out with its field's kind and row, on a signal apart from
    // the one for typing.
    connect(w.answer, &FormLineEdit::spellingCorrected, this, [this, r](const QString& t) {
        emit spellingCorrected({Kind::Answer, r}, t);
    });
    connect(w.clue, &FormLineEdit::spellingCorrected, this, [this, r](const QString& t) {
        emit spellingCorrected({Kind::Clue, r}, t);
    });
}

void MakerFormView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The dictionary once the form's first frame is on screen: reading it
    // beside the first frame would hold that frame up and swell the memory
    // the window starts with.
    if (spelling_->state() == FormSpelling::State::NotStarted && !dictionaryAsked_) {
        // Load runs on a later turn of the event loop, and until then the state is still
        // NotStarted; without this flag another paint in between would queue a second call.
        dictionaryAsked_ = true;
        // The zero timer lets this paint finish first. With spelling_ as its context, the call is
        // dropped if that object is gone by then.
        QTimer::singleShot(0, spelling_, &FormSpelling::Load);
    }
}

// Finds the fields by type at any depth, header and rows alike, so a new FormLineEdit in the form
// is covered without a change here.
void MakerFormView::SetHistoryActions(QAction* undo, QAction* redo) {
    for (FormLineEdit* edit : findChildren<FormLineEdit*>()) edit->SetHistoryActions(undo, redo);
}

namespace {

// The messages of the form sorted to their notes: the title's, the
// credit's, the keyword's and the lines' the form does not show; each row's
// answer's and clue's.
struct NoteTexts {
    std::array<QStringList, 4> header;
    // Indexed by row less one, then 0 for the answer and 1 for the clue: the clue of row 3 is
    // ofRows[2][1].
    std::array<std::array<QStringList, 2>, RowCount> ofRows;
};

// Serves errors and warnings alike. Messages for one field keep the order they came in.
NoteTexts ByNote(const std::vector<MakerError>& messages) {
    NoteTexts texts;
    for (const MakerError& e : messages) {
        const QString message = QString::fromStdString(e.message);
        // A header field's row is 0, which without the clamp would become -1 and wrap to a huge
        // index. Clamped it gives 0, and only the Answer and Clue cases use it.
        const auto i = static_cast<std::size_t>(std::clamp(e.field.row, 1, RowCount) - 1);
        switch (e.field.kind) {
            case Kind::Title:
                texts.header[0] << message;
                break;
            case Kind::Credit:
                texts.header[1] << message;
                break;
            case Kind::Keyword:
                texts.header[2] << message;
                break;
            case Kind::Answer:
                texts.ofRows[i][0] << message;
                break;
            case Kind::Clue:
                texts.ofRows[i][1] << message;
                break;
            case Kind::Line:
                // One note gathers the messages of several lines, so each is prefixed with its
                // line number.
                texts.header[3] << QStringLiteral("Строка %1 файла: %2").arg(e.field.line).arg(message);
                break;
            // The form has no field for topics, so their messages are not shown here.
            case Kind::Topics:
                break;
        }
    }
    return texts;
}

}  // namespace

// Brings the whole form in line with the document: texts first, then notes, placeholders and
// buttons. Fields are visited from the title down to the last row's clue, so the widget returned
// is the topmost one that changed.
QWidget* MakerFormView::ShowDocument(const MakerDocument& document, const std::vector<MakerError>& errors,
                                     const std::vector<MakerWarning>& warnings) {
    QWidget* changed = nullptr;
    auto show = [&changed](FormLineEdit* edit, const std::u32string& text) {
        // ShowText must stay the left operand: with the test of `changed` first, the fields after
        // the first changed one would not be updated.
        if (edit->ShowText(ToQString(text)) && !changed) changed = edit;
    };
    show(title, document.Title());
    show(credit, document.Credit());
    show(keyword, document.Keyword());

    const NoteTexts wrong = ByNote(errors), noted = ByNote(warnings);
    ShowNote(title, titleNote, wrong.header[0], noted.header[0]);
    ShowNote(credit, creditNote, wrong.header[1], noted.header[1]);
    ShowNote(keyword, keywordNote, wrong.header[2], noted.header[2], NeedsFolding(document.Keyword()));
    // This note belongs to no edit, so it is filled directly and not through ShowNote, which also
    // sets a field's description.
    linesNote->ShowMessages(wrong.header[3], true, noted.header[3]);

    for (int r = 1; r <= RowCount; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        const RowWidgets& w = rows[i];
        const MakerRow& row = document.Row(r);
        show(w.answer, row.answer);
        show(w.clue, row.clue);
        // Zero means that the keyword asks no letter of this row; the placeholder is then cleared,
        // so that one from an earlier keyword does not linger.
        const char32_t wanted = document.KeywordLetterFor(r);
        w.strip->ShowAnswer(row.answer, row.keyLetter, wanted);
        w.answer->setPlaceholderText(wanted ? QStringLiteral("с буквой «%1»").arg(Letter(wanted))
                                            : QString());
        // The first row has none above to change places with and the last none below.
        w.up->setEnabled(r > 1);
        w.down->setEnabled(r < RowCount);
        w.clear->setEnabled(!row.empty());
        ShowNote(w.answer, w.answerNote, wrong.ofRows[i][0], noted.ofRows[i][0], NeedsFolding(row.answer));
        ShowNote(w.clue, w.clueNote, wrong.ofRows[i][1], noted.ofRows[i][1]);
        // The answer's note has the clue's column too while the clue has none.
        const int span = w.clueNote->isHidden() ? 3 : 2;
        // The layout is touched only when the span differs, not at each keystroke. QGridLayout
        // cannot change an item's span in place, so the note is taken out and added again;
        // removeWidget neither deletes nor reparents it. For row 3 the grid line is 6, as in
        // CreateRow.
        if (answerNoteSpan_[i] != span) {
            answerNoteSpan_[i] = span;
            rowsGrid_->removeWidget(w.answerNote);
            rowsGrid_->addWidget(w.answerNote, 2 + 2 * (r - 1), 1, 1, span);
        }
    }
    return changed;
}

// The note beside the field, and the same words for a screen reader, which
// says them with the field.
void MakerFormView::ShowNote(FormLineEdit* field, ErrorNote* note, const QStringList& errors,
                             const QStringList& warnings, bool offerFix) {
    note->ShowMessages(errors, offerFix, warnings);
    QStringList said = errors;
    // Asked for after ShowMessages, so that the note already has the warnings it is to put into
    // words.
    if (!warnings.isEmpty()) said << note->WarningText();
    // With no messages this joins to an empty text, which clears the description left from before.
    field->setAccessibleDescription(said.join(u'\n'));
}

// Compares pointers, so only the fields themselves and the key letter strips match; a strip counts
// as its row's answer. Null, a row's button or a note gives nullopt.
std::optional<MakerField> MakerFormView::FieldOf(const QWidget* widget) const {
    if (!widget) return std::nullopt;
    if (widget == title) return MakerField{Kind::Title, 0};
    if (widget == credit) return MakerField{Kind::Credit, 0};
    if (widget == keyword) return MakerField{Kind::Keyword, 0};
    for (int r = 1; r <= RowCount; ++r) {
        if (widget == row(r).answer || widget == row(r).strip) return MakerField{Kind::Answer, r};
        if (widget == row(r).clue) return MakerField{Kind::Clue, r};
    }
    return std::nullopt;
}

std::pair<FormLineEdit*, ErrorNote*> MakerFormView::FieldWidgets(MakerField field) const {
    // A header field has row 0, which row() would turn into an index out of range, so the row is
    // clamped even where w goes unused.
    const RowWidgets& w = row(std::clamp(field.row, 1, RowCount));
    switch (field.kind) {
        case Kind::Title:
            return {title, titleNote};
        case Kind::Credit:
            return {credit, creditNote};
        case Kind::Keyword:
            return {keyword, keywordNote};
        case Kind::Answer:
            return {w.answer, w.answerNote};
        case Kind::Clue:
            return {w.clue, w.clueNote};
        case Kind::Line:
        case Kind::Topics:
            break;
    }
    // A line of the file has a note but no edit, so callers of FieldEdit must expect null.
    return {nullptr, linesNote};
}

// Enter goes on down the form: from the header to the next field, from a
// row to the next row's answer.
void MakerFormView::NextOnEnter(FormLineEdit* from) {
    const auto field = FieldOf(from);
    if (!field) return;
    FormLineEdit* next = nullptr;
    switch (field->kind) {
        case Kind::Title:
            next = credit;
            break;
        case Kind::Credit:
            next = keyword;
            break;
        case Kind::Keyword:
            next = row(1).answer;
            break;
        case Kind::Answer:
        case Kind::Clue:
            // From row 3, the answer and the clue both lead to the answer of row 4. In the last
            // row nothing follows, and the focus stays.
            next = field->row < RowCount ? row(field->row + 1).answer : nullptr;
            break;
        case Kind::Line:
        case Kind::Topics:
            break;
    }
    // QLineEdit selects its whole text when the focus comes by Tab, so typing replaces what is
    // there.
    if (next) next->setFocus(Qt::TabFocusReason);
}

// `now` is null when the focus leaves the application.
void MakerFormView::FocusChanged(QWidget* now) {
    if (!now || !isAncestorOf(now))
        return;  // the row stays current while the menu or the preview has the focus
    const auto field = FieldOf(now);
    // A header field has row 0 already, and a widget of the form that is no field is given 0 as
    // well.
    const int r = field ? field->row : 0;
    // Going from the answer to the clue of one row is no change, so no signal is emitted.
    if (r == currentRow_) return;
    // Set before the signal, so that a slot asking CurrentRow() gets the new row.
    currentRow_ = r;
    ShowCurrentRow();
    emit currentRowChanged(r);
}

// Goes over all the numbers, so the row left behind loses its mark as the new one gains it; with
// currentRow_ at 0 none is marked.
void MakerFormView::ShowCurrentRow() {
    for (int r = 1; r <= RowCount; ++r) {
        QLabel* number = row(r).number;
        QFont font = number->font();
        font.setBold(r == currentRow_);
        number->setFont(font);
        number->setForegroundRole(r == currentRow_ ? QPalette::Highlight : QPalette::WindowText);
    }
}

}  // namespace crossword
