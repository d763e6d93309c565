/*
 * Shows a topic's word list with its buttons, a summary of the list and the outcome of the last
 * fill. The panel decides nothing itself: typing and clicks go out as signals, and the owner
 * answers through ShowList and ShowFill. ShowList is where the text is parsed, and what it finds
 * sets both the summary and which buttons work. Undo belongs to the window, so the field keeps no
 * history and borrows the window's actions.
 */
#include "topic_panel.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "maker_messages.h"
#include "qt_text.h"
#include "russian_plural.h"
#include "window_history.h"

namespace crossword {

namespace {

// The list's field: its undo and redo are the window's, as the form's lines' are.
class TopicListEdit : public QPlainTextEdit {
public:
    TopicListEdit() { setUndoRedoEnabled(false); }
    void SetHistoryActions(QAction* undo, QAction* redo) {
        undo_ = undo;
        redo_ = redo;
    }

protected:
    // History keys are offered to LeaveHistoryKey first; once the text field handled them, the
    // window's undo would not see them.
    bool event(QEvent* event) override { return LeaveHistoryKey(*event) || QPlainTextEdit::event(event); }
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu(event->pos());
        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        UseWindowHistory(*menu, undo_, redo_);
        menu->popup(event->globalPos());
    }

private:
    // QPointer turns null if the action is destroyed before the field.
    QPointer<QAction> undo_;
    QPointer<QAction> redo_;
};

QLabel* PlainLabel() {
    auto* label = new QLabel;
    // Labels here repeat words from the teacher's list; as plain text, a word with < or & in it
    // appears as typed and is not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString WordsSummary(const std::vector<TopicWord>& words) {
    const auto usable = static_cast<std::size_t>(
        std::count_if(words.begin(), words.end(), [](const TopicWord& w) { return w.Usable(); }));
    if (words.empty()) return QStringLiteral("В списке пока нет слов.");
    QString text = QStringLiteral("В списке %1.").arg(
        QString::fromStdString(RussianPlural(usable, "слово", "слова", "слов")));
    constexpr int MaxNamed = 5;
    int named = 0;
    for (const TopicWord& w : words) {
        if (w.Usable() || w.word.empty()) continue;
        // The sixth unusable word adds «…» and ends the loop: with seven of them, five are named.
        if (named++ == MaxNamed) {
            text += QStringLiteral("\n…");
            break;
        }
        // The word and the problem go into one arg call, which fills both places in a single pass.
        // In separate calls, a word containing «%3» would be taken for the place of the problem.
        text += QStringLiteral("\nСтрока %1, «%2»: %3 — в клетки не впишешь.")
                    .arg(w.line)
                    .arg(ToQString(w.word), QString::fromStdString(w.problem));
    }
    return text;
}

}  // namespace

TopicPanel::TopicPanel(QWidget* parent)
    : QWidget(parent),
      list(new TopicListEdit),
      openButton(new QPushButton(QStringLiteral("Открыть список…"))),
      fillButton(new QPushButton(QStringLiteral("Подобрать"))),
      suggestButton(new QPushButton(QStringLiteral("Предложить ключевое слово"))),
      summary(PlainLabel()),
      result(PlainLabel()) {
    setObjectName(QStringLiteral("TopicPanel"));
    auto* intro = PlainLabel();
    intro->setText(QStringLiteral(
        "По слову в строке; описание — после «—», «:» или табуляции. Можно вставить столбцы из таблицы."));
    list->setObjectName(QStringLiteral("TopicList"));
    list->setPlaceholderText(QStringLiteral("линза — прозрачное тело, преломляющее свет\n"
                                            "призма — стеклянное тело с гранями\n"
                                            "луч — узкий пучок света"));
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab must type a tabulation, as that may separate a word from its description.
    list->setTabChangesFocus(false);
    suggestButton->setToolTip(QStringLiteral("Ключевые слова, для всех букв которых в списке есть слова"));
    QPalette red = result->palette();
    red.setColor(QPalette::WindowText, QColor(176, 0, 32));
    result->setPalette(red);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list, 1);
    layout->addWidget(summary);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(fillButton);
    layout->addWidget(suggestButton);
    layout->addWidget(result);

    connect(list, &QPlainTextEdit::textChanged, this, [this] { emit listEdited(list->toPlainText()); });
    connect(openButton, &QPushButton::clicked, this, &TopicPanel::openClicked);
    connect(fillButton, &QPushButton::clicked, this, &TopicPanel::fillClicked);
    connect(suggestButton, &QPushButton::clicked, this, &TopicPanel::suggestClicked);
    // Sets the summary, buttons and tooltips for an empty list. parsed_ is still false here, so
    // the parsing runs although the text equals the initial shown_.
    ShowList({}, false);
}

void TopicPanel::SetHistoryActions(QAction* undo, QAction* redo) {
    // The cast holds because the constructor always makes `list` a TopicListEdit.
    static_cast<TopicListEdit*>(list)->SetHistoryActions(undo, redo);
}

void TopicPanel::ShowList(std::string_view utf8, bool keywordTyped) {
    // The same text is not parsed again, so a call that changes only keywordTyped costs no more
    // than the button updates below.
    if (utf8 != shown_ || !parsed_) {
        parsed_ = true;
        shown_ = utf8;
        words_ = ParseTopicList(utf8);
        usable_ = std::any_of(words_.begin(), words_.end(), [](const TopicWord& w) { return w.Usable(); });
        summary->setText(WordsSummary(words_));
        const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        // Replacing the text would throw the cursor back to the start, so text that came from the
        // field itself is left alone.
        if (list->toPlainText() != text) {
            // Without the blocker, setPlainText would send listEdited, as if the teacher had typed
            // the text just shown.
            const QSignalBlocker quiet(list);
            list->setPlainText(text);
        }
    }
    fillButton->setEnabled(keywordTyped && usable_);
    // A missing list is named before a missing keyword, so the tooltip gives one thing to do at a
    // time.
    fillButton->setToolTip(
        !usable_        ? QStringLiteral("Вставьте или откройте список слов темы")
        : !keywordTyped ? QStringLiteral("Впишите ключевое слово: «Подобрать» ищет в списке слова с его буквами")
                        : QStringLiteral("Вписать в каждую пустую строку слово из списка с её буквой ключевого слова"));
    suggestButton->setEnabled(usable_);
}

// Reports filled words first, then a line for each blocked row; the note about no empty rows
// appears only when both are absent. Three words filled and one row blocked give two lines, in
// red.
void TopicPanel::ShowFill(const TopicFill& fill) {
    QStringList lines;
    if (!fill.filled.empty())
        lines << QStringLiteral("Вписано слов из списка: %1.").arg(fill.filled.size());
    else if (fill.blocked.empty())
        lines << QStringLiteral("Пустых строк для слов нет: строки с ответами остались как были.");
    for (const BlockedRow& b : fill.blocked)
        lines << QString::fromStdString(Sentence("строка " + std::to_string(b.row) + ": " + BlockedRowMessage(b)));
    result->setText(lines.join(QLatin1Char('\n')));
    QPalette p = result->palette();
    // The normal colour comes from the panel's palette, not the label's, which may still be red
    // from the constructor or an earlier fill.
    p.setColor(QPalette::WindowText, fill.blocked.empty() ? palette().color(QPalette::WindowText) : QColor(176, 0, 32));
    result->setPalette(p);
}

}  // namespace crossword
