// The maker window's panel «Слова темы»: the topic's word list, the fill of
// the keyword's rows from it and the keywords it can carry.
#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "dictionary_words.h"
#include "file_name.h"
#include "form_line_edit.h"
#include "form_view.h"
#include "keyword_suggestions.h"
#include "maker_messages.h"
#include "maker_window.h"
#include "plain_message.h"
#include "qt_text.h"
#include "russian_plural.h"
#include "topic_list_file.h"
#include "topic_panel.h"

namespace crossword {

namespace {

const QString TopicListFilter = QStringLiteral("Списки слов (*.txt *.csv *.tsv);;Все файлы (*)");

// A keyword with words for all its letters is shown with the width of its crossword; one without,
// with how far the words reach: 5 covered of 7 gives «слова есть для 5 из 7 букв».
QString SuggestionText(const KeywordSuggestion& s) {
    const QString keyword = ToQString(s.keyword);
    if (s.Complete())
        return QStringLiteral("%1 — ширина %2")
            .arg(keyword, QString::fromStdString(RussianPlural(static_cast<std::size_t>(s.width), "клетка",
                                                               "клетки", "клеток")));
    return QStringLiteral("%1 — слова есть для %2 из %3 букв")
        .arg(keyword)
        .arg(s.covered)
        .arg(s.keyword.size());
}

}  // namespace

// The undo and redo actions are handed to the panel here, so they have to be created before this
// is called.
void MakerWindow::CreateTopicPanel() {
    topics_ = new TopicPanel;
    topics_->SetHistoryActions(undoAction, redoAction);
    topicsDock_ = new QDockWidget(QStringLiteral("Слова темы"), this);
    topicsDock_->setObjectName(QStringLiteral("TopicDock"));
    topicsDock_->setWidget(topics_);
    // DockWidgetFloatable is left out: the panel can be closed or moved to another side, but does
    // not become a window of its own.
    topicsDock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    addDockWidget(Qt::LeftDockWidgetArea, topicsDock_);
    // Shown when asked for, or for a crossword that has a list: the form keeps the width till then.
    topicsDock_->hide();
    // The dock's own action, so its check mark follows the panel however it is shown or closed.
    topicsAction = topicsDock_->toggleViewAction();
    topicsAction->setText(QStringLiteral("&Слова темы"));
    topicsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    fillAction = new QAction(QStringLiteral("&Подобрать слова из списка"), this);
    fillAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // The menu's actions and the panel's buttons, connected further down, lead to the same
    // methods, so both ways behave alike.
    connect(fillAction, &QAction::triggered, this, &MakerWindow::FillFromTopics);
    suggestAction = new QAction(QStringLiteral("Предложить &ключевое слово…"), this);
    connect(suggestAction, &QAction::triggered, this, &MakerWindow::SuggestKeywords);

    // The answer of SetTopics comes out through a variable captured by reference, which relies on
    // EditDocument running the function before it returns. False means the list was cut to fit.
    connect(topics_, &TopicPanel::listEdited, this, [this](const QString& text) {
        bool whole = true;
        EditDocument([&](MakerDocument& d) { whole = d.SetTopics(text.toStdString()); });
        if (!whole) SayListCut();
    });
    connect(topics_, &TopicPanel::openClicked, this, &MakerWindow::OpenTopicList);
    connect(topics_, &TopicPanel::fillClicked, this, &MakerWindow::FillFromTopics);
    connect(topics_, &TopicPanel::suggestClicked, this, &MakerWindow::SuggestKeywords);
}

void MakerWindow::ShowTopics() {
    // The panel is offered once: without the flag, a teacher who closes it would have it back at
    // the next call while the list is not empty.
    if (!document_.Topics().empty() && !topicsDockOffered_) {
        topicsDockOffered_ = true;
        topicsDock_->show();
    }
    topics_->ShowList(document_.Topics(), document_.KeywordTyped());
    // After ShowList, because the actions copy their state from the panel's buttons. Whether there
    // is something to fill or suggest is thus decided in one place.
    fillAction->setEnabled(topics_->fillButton->isEnabled());
    suggestAction->setEnabled(topics_->suggestButton->isEnabled());
}

// Marks the dictionary as sought too, so SuggestKeywords uses this one and does not load its own.
// A null one is kept as well and counts as no dictionary.
void MakerWindow::SetDictionary(std::shared_ptr<const WordSource> dictionary) {
    dictionary_ = std::move(dictionary);
    dictionarySought_ = true;
}

void MakerWindow::OpenTopicList() {
    const QString folder = path_.isEmpty() ? DefaultFolder() : QFileInfo(path_).absolutePath();
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть список слов"), folder, TopicListFilter);
    if (!path.isEmpty()) OpenTopicListFile(path);
}

// False only when the file could not be read, and then the old list stays. A list that had to be
// cut still counts as opened.
bool MakerWindow::OpenTopicListFile(const QString& path) {
    const TopicListFile file = ReadTopicListFile(QFile::encodeName(path).toStdString());
    if (!file.utf8) {
        ShowPlainMessage(this, QMessageBox::Warning, MakerName(),
                         QStringLiteral("Не удалось открыть список «%1»: %2.")
                             .arg(QFileInfo(path).fileName(), QString::fromStdString(file.why)));
        return false;
    }
    // Shown even if the teacher closed the panel before: the list just opened has to be seen.
    topicsDock_->show();
    bool whole = true;
    // Replaced tells the document that a whole list came in at once, unlike the typing that
    // listEdited reports.
    EditDocument(
        [&](MakerDocument& d) { whole = d.SetTopics(*file.utf8, MakerDocument::TopicsEdit::Replaced); });
    // Returns before the usual message, which would take the place of the warning in the status
    // bar.
    if (!whole) {
        SayListCut();
        return true;
    }
    // Only the first line of the panel's summary is quoted, as the status bar has one line.
    statusBar()->showMessage(
        QStringLiteral("Список «%1» открыт: %2.")
            .arg(QFileInfo(path).fileName(), topics_->summary->text().section('\n', 0, 0)),
        10000);
    return true;
}

void MakerWindow::SayListCut() {
    statusBar()->showMessage(
        QStringLiteral("Список сокращён до %1 слов (%2 КБ): больше файл кроссворда не вместит.")
            .arg(MaxTopicWords)
            .arg(MaxTopicListBytes / 1024),
        15000);
}

void MakerWindow::FillFromTopics() {
    // Without a keyword there are no letters to find words for, so nothing is changed; the message
    // says what is needed and the cursor goes to its field.
    if (!document_.KeywordTyped()) {
        statusBar()->showMessage(
            QStringLiteral("Сначала впишите ключевое слово: подбираются слова с его буквами."), 10000);
        form_->keyword->setFocus(Qt::OtherFocusReason);
        return;
    }
    ShowFill(document_.FillFromTopics());
}

// The document is filled already; its rows, shown once with their mistakes.
void MakerWindow::ShowFill(const TopicFill& fill) {
    // The rows filled are as good as typed and left: their mistakes show at once.
    for (int r : fill.filled)
        rowsTyped_[static_cast<std::size_t>(r - 1)] = rowsLeft_[static_cast<std::size_t>(r - 1)] = true;
    // Rows are numbered from 1 and the vectors from 0: row 3 is at index 2. Blocked rows are
    // marked like the filled ones, so an empty row also shows what is wrong with it.
    for (const BlockedRow& b : fill.blocked)
        rowsTyped_[static_cast<std::size_t>(b.row - 1)] = rowsLeft_[static_cast<std::size_t>(b.row - 1)] =
            true;
    // The window is refreshed first, so what the panel says about this fill comes last.
    Refresh();
    topics_->ShowFill(fill);
    if (fill.blocked.empty())
        statusBar()->showMessage(QStringLiteral("Подобрано слов: %1.").arg(fill.filled.size()), 10000);
    else
        statusBar()->showMessage(
            QString::fromStdString(Sentence("строка " + std::to_string(fill.blocked.front().row) + ": " +
                                            BlockedRowMessage(fill.blocked.front()))),
            15000);
}

void MakerWindow::SuggestKeywords() {
    // A null dictionary_ alone could mean "not looked for yet" or "none installed". The flag tells
    // them apart, so a missing dictionary is looked for once and not at every request.
    if (!dictionarySought_) {
        // Read when first asked for: some 50 ms, which the teacher waits once.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // An empty word list leaves dictionary_ null; the suggestions then come from the topic's
        // words alone, and the menu says so below.
        if (auto words = DictionaryBaseForms(); !words.empty())
            dictionary_ = std::make_shared<WordTable>(std::move(words));
        dictionarySought_ = true;
        QGuiApplication::restoreOverrideCursor();
    }
    // Qualified because this method has the same name and would hide the free function. The
    // pointer may be null.
    const auto suggestions = crossword::SuggestKeywords(topics_->Words(), dictionary_.get());
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this method; it deletes itself when
    // closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("KeywordSuggestions"));
    for (const KeywordSuggestion& s : suggestions) {
        QAction* a = menu->addAction(SuggestionText(s));
        // The keyword is copied into the handler: the suggestions are local and gone when the
        // teacher chooses one.
        connect(a, &QAction::triggered, this,
                [this, keyword = s.keyword] { ShowFill(document_.SetKeywordAndFill(keyword)); });
    }
    // Entries that only inform are disabled, so they can be read but not chosen.
    if (suggestions.empty())
        menu->addAction(QStringLiteral("В списке нет слов для ключевого слова"))->setEnabled(false);
    if (!dictionary_)
        menu->addAction(QStringLiteral("(словарь русского языка не установлен: только слова списка)"))
            ->setEnabled(false);
    lastSuggestions_ = menu;
    // The point is the button's lower left corner, turned into the screen's coordinates: the menu
    // opens right under it.
    menu->popup(topics_->suggestButton->mapToGlobal(QPoint(0, topics_->suggestButton->height())));
}

}  // namespace crossword
