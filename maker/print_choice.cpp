/*
 * Shows the teacher one radio button for each way of printing and turns the chosen value into
 * words for titles and messages. The buttons, the value read back and the signal on a change share
 * one fixed order of choices. The button captions also supply the lowercase names and, through
 * them, the dialog's title; the phrase for what was printed is built apart, because it counts
 * sheets.
 */
#include "print_choice.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "russian_plural.h"

namespace crossword {

namespace {

// Index i here is also index i in buttons_, so the two must stay the same length and order.
constexpr std::array Choices{WorksheetPages::Worksheet, WorksheetPages::AnswerKey, WorksheetPages::Both};

QString ButtonText(WorksheetPages pages) {
    switch (pages) {
        case WorksheetPages::Worksheet:
            return QStringLiteral("&Листы для учеников");
        case WorksheetPages::AnswerKey:
            return QStringLiteral("&Ответы");
        case WorksheetPages::Both:
            return QStringLiteral("Листы &и ответы");
    }
    return {};
}

// The value must be one of Choices: AnswerKey gives 1, the place of its button.
std::size_t IndexOf(WorksheetPages pages) {
    return static_cast<std::size_t>(std::find(Choices.begin(), Choices.end(), pages) - Choices.begin());
}

}  // namespace

PrintChoice::PrintChoice(WorksheetPages pages, QWidget* parent)
    : QGroupBox(QStringLiteral("Что печатать"), parent) {
    setObjectName(QStringLiteral("PrintChoice"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    for (std::size_t i = 0; i < Choices.size(); ++i) {
        buttons_[i] = new QRadioButton(ButtonText(Choices[i]), this);
        buttons_[i]->setChecked(Choices[i] == pages);
        // The button going off sends toggled as well as the one going on; passing on only the
        // latter makes one signal of one choice. The connection comes after setChecked, so the
        // initial choice announces nothing.
        connect(buttons_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) emit changed(Choices[i]);
        });
        row->addWidget(buttons_[i]);
    }
    row->addStretch(1);
    layout->addLayout(row);
    auto* note =
        new QLabel(QStringLiteral("Количество копий — это листы для учеников; ответы печатаются один раз. "
                                  "Печать всегда односторонняя."),
                   this);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    layout->addWidget(note);
}

WorksheetPages PrintChoice::Pages() const {
    for (std::size_t i = 0; i < Choices.size(); ++i)
        if (buttons_[i]->isChecked()) return Choices[i];
    return WorksheetPages::Worksheet;
}

QRadioButton* PrintChoice::Button(WorksheetPages pages) const { return buttons_[IndexOf(pages)]; }

QString PagesName(WorksheetPages pages) {
    // The & marks a button's shortcut key and has no place in running text.
    QString name = ButtonText(pages).remove(u'&');
    name[0] = name[0].toLower();
    return name;
}

QString PrintTitle(WorksheetPages pages) { return QStringLiteral("Печать: %1").arg(PagesName(pages)); }

QString PrintedPages(WorksheetPages pages, int copies) {
    // Fewer than one copy counts as one: 0 gives «1 лист для учеников».
    const QString sheets = QString::fromStdString(RussianPlural(static_cast<std::size_t>(std::max(copies, 1)),
                                                                "лист", "листа", "листов")) +
                           QStringLiteral(" для учеников");
    switch (pages) {
        case WorksheetPages::Worksheet:
            return sheets;
        case WorksheetPages::AnswerKey:
            return QStringLiteral("ответы");
        case WorksheetPages::Both:
            return sheets + QStringLiteral(" и ответы");
    }
    return {};
}

}  // namespace crossword
