/*
 * Asks for a name and a class and hands both on through the named signal. Enter in a field, seen
 * by the event filter, and a click on Next both end in Advance, which runs Accept on the name and
 * then on the class. A text that fails leaves its reason in Problem and gets the focus. The filter
 * also keeps current_ at the field that last had the focus, and Next and Begin work from it.
 */
#include "name_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

#include "design_colours.h"
#include "design_fonts.h"
#include "letter_pad.h"
#include "pupil_name.h"
#include "qt_text.h"

namespace crossword {

namespace {

// Only what the core lets the field hold, and no more of it than a name can be.
class NameValidator : public QValidator {
public:
    NameValidator(bool (*allowed)(char32_t), std::size_t most, QObject* parent)
        : QValidator(parent), allowed_(allowed), most_(most) {}

    // Never Acceptable, so QLineEdit does not emit returnPressed; Enter is caught in eventFilter
    // instead. Invalid makes the field refuse the edit, while an empty text passes, so the field
    // can be cleared.
    State validate(QString& input, int&) const override {
        // Counted in whole characters, not UTF-16 units: with most_ at 3, seven characters pass
        // and an eighth is refused.
        const std::u32string text = ToU32(input);
        // A run of spaces may be on its way to one between two words: a little slack.
        if (text.size() > most_ + 4 || !std::all_of(text.begin(), text.end(), allowed_)) return Invalid;
        return Intermediate;
    }

private:
    bool (*allowed_)(char32_t);
    std::size_t most_;
};

QLabel* NewLabel(QWidget* parent, const QString& text, const QFont& font, QRect geometry) {
    auto* label = new QLabel(parent);
    // The title comes from the caller; as plain text, a "<" in it is shown and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

QLineEdit* NewField(QWidget* parent, const QString& name, QRect geometry, bool (*allowed)(char32_t),
                    std::size_t most) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setFont(Arial(26));
    field->setGeometry(geometry);
    field->setValidator(new NameValidator(allowed, most, field));
    field->setContextMenuPolicy(Qt::NoContextMenu);  // no paste past the validator's eye
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    return field;
}

// The captions end at 80 + 300 - 90 = 290, ten pixels before the fields; Next ends at 760, flush
// with the name field.
constexpr int FieldLeft = 300, FieldWidth = 460;

}  // namespace

NameScreen::NameScreen(QWidget* form, const QString& title, bool withPad) : QWidget(form) {
    setObjectName(QStringLiteral("NameScreen"));
    // Taken once, so the form must already have its size; a later resize is not followed.
    setGeometry(form->rect());
    const int top = withPad ? 150 : 220;
    auto* heading = NewLabel(this, title, TimesBoldItalic(30), {64, top - 110, width() - 128, 40});
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette maroon = heading->palette();
    maroon.setColor(QPalette::WindowText, DesignMaroon());
    heading->setPalette(maroon);
    NewLabel(this, QStringLiteral("Напишите, пожалуйста, кто вы."), Arial(22),
             {64, top - 60, width() - 128, 30})
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    NewLabel(this, QStringLiteral("Имя и фамилия:"), Arial(22), {80, top + 8, FieldLeft - 90, 30})
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    NameField = NewField(this, QStringLiteral("PupilName"), {FieldLeft, top, FieldWidth, 44},
                         IsPupilNameCharacter, MaxPupilNameChars);
    NewLabel(this, QStringLiteral("Класс:"), Arial(22), {80, top + 68, FieldLeft - 90, 30})
        ->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ClassField = NewField(this, QStringLiteral("PupilClass"), {FieldLeft, top + 60, 160, 44},
                          IsClassNameCharacter, MaxClassNameChars);
    NameField->setAccessibleName(QStringLiteral("имя и фамилия"));
    ClassField->setAccessibleName(QStringLiteral("класс"));
    Next = new QPushButton(QStringLiteral("Дальше"), this);
    Next->setObjectName(QStringLiteral("NameNext"));
    Next->setFont(Arial(20));
    Next->setGeometry(FieldLeft + FieldWidth - 140, top + 64, 140, 36);
    Next->setFocusPolicy(Qt::NoFocus);  // Enter and the pad type into the fields
    Problem = NewLabel(this, QString(), Arial(19), {FieldLeft, top + 116, width() - FieldLeft - 64, 26});
    Problem->setObjectName(QStringLiteral("NameProblem"));
    Problem->setPalette(maroon);

    for (QLineEdit* field : {NameField, ClassField}) field->installEventFilter(this);
    // Reads current_ at the click, not now, so the button serves whichever field was entered last.
    connect(Next, &QPushButton::clicked, this, [this] { Advance(current_); });
    current_ = NameField;
    if (withPad) {
        Pad = new LetterPad(this, PadKeys::Name);
        Pad->move((width() - Pad->width()) / 2, top + 160);
    }
}

// The tab reason makes QLineEdit select its text when it gains the focus, so typing replaces it.
void NameScreen::Begin() { current_->setFocus(Qt::TabFocusReason); }

bool NameScreen::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    // Catches every way into a field, by mouse, Tab or setFocus, and returns false below so that
    // the field still handles the event.
    if (field && event->type() == QEvent::FocusIn) {
        current_ = field;
        Next->setText(field == NameField ? QStringLiteral("Дальше") : QStringLiteral("Начать"));
    }
    if (field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Advance(field);
            return true;
        }
    }
    return false;
}

// The field's text as it is kept; false, with why, when it is no name.
bool NameScreen::Accept(QLineEdit* field) {
    const std::u32string text = Capitalized(TidyName(ToU32(field->text())));
    const auto problem = field == NameField ? PupilNameProblem(text) : ClassNameProblem(text);
    // Written back even when rejected: the pupil sees the text that was judged, and Advance emits
    // what the fields hold.
    field->setText(ToQString(text));
    if (!problem) return true;
    Problem->setText(QString::fromStdString(*problem));
    field->setFocus(Qt::TabFocusReason);
    return false;
}

// The name is checked again even from the class field, since it may have been changed or skipped;
// a bad one takes the focus back there.
void NameScreen::Advance(QLineEdit* field) {
    Problem->clear();
    if (!Accept(NameField)) return;
    if (field == NameField) {
        ClassField->setFocus(Qt::TabFocusReason);
        return;
    }
    if (!Accept(ClassField)) return;
    // The screen stays as it is, so another Enter emits again while it is open.
    emit named(NameField->text(), ClassField->text());
}

void NameScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges at x + width and y + height; without the -1
    // they would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace crossword
