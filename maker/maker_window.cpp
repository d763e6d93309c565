/*
 * The maker's main window, which keeps a document, its form, its preview and its commands in step.
 * The form's signals and the menu commands change document_, and Refresh then works out the
 * mistakes and passes the result to the form, the preview, the actions, the title and the verdict.
 * Two marks for each row, typed in and left, decide which mistakes are shown, while playing and
 * printing depend on all of them. A game runs from the document's text with this window disabled,
 * and PlayEnded gives back its place, keyboard and focus.
 */
#include "maker_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "Unit1.h"
#include "Unit2.h"
#include "class_results_window.h"
#include "crossword_name.h"
#include "file_name.h"
#include "form_errors.h"
#include "form_line_edit.h"
#include "form_spelling.h"
#include "form_view.h"
#include "maker_help.h"
#include "maker_preview.h"
#include "pictures.h"
#include "plain_message.h"
#include "play_process.h"
#include "print_choice.h"
#include "qt_text.h"
#include "russian_plural.h"
#include "theme_icon.h"
#include "web_page.h"
#include "window_manager.h"
#include "worksheet_pdf.h"
#include "worksheet_printing.h"

namespace crossword {

namespace {

// Looks at the title, credit, keyword and rows alone. A document may be blank here and still have
// other text in its file, which is why Untouched compares the text too.
bool IsBlank(const MakerDocument& document) {
    if (!document.Title().empty() || !document.Credit().empty() || !document.Keyword().empty()) return false;
    for (int r = 1; r <= RowCount; ++r)
        if (!document.Row(r).empty()) return false;
    return true;
}

QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback) {
    return ThemeIconOr(QString::fromLatin1(name), *QApplication::style(), fallback);
}

}  // namespace

MakerWindow::MakerWindow(QWidget* parent)
    : QMainWindow(parent),
      form_(new MakerFormView),
      preview_(new MakerPreview),
      play_(new PlayProcess(this)),
      recoveryTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("MakerWindow"));
    // One start gives one recovery copy, not a copy at every interval.
    recoveryTimer_->setSingleShot(true);
    connect(recoveryTimer_, &QTimer::timeout, this, &MakerWindow::WriteRecoveryCopyNow);
    setWindowIcon(QIcon(QPixmap::fromImage(BuiltInPicture(QStringLiteral(":/pictures/icon.png")))));
    // Print asks through this member, so another function can be put in place of the dialog. False
    // gives the printing up; `which` is passed by reference because the dialog may change the
    // pages.
    choosePrinter = [this](QPrinter& printer, WorksheetPages& which) {
        return AskForPrinter(this, printer, which);
    };
    // The order matters: the menus, the tool bar and the preview pane take the actions by pointer.
    // CreateMenus also uses topicsAction, fillAction and suggestAction, which CreateActions does
    // not set, so the topic panel comes before it.
    CreateActions();
    CreateTopicPanel();
    CreateMenus();
    CreateToolBar();

    auto* scroll = new QScrollArea;
    scroll->setWidget(form_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->addWidget(scroll);
    splitter_->addWidget(CreatePreviewPane());
    // The form takes most of the width a wider window brings, and its clue
    // fields most of that: the preview reads well at a third of the window.
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    setCentralWidget(splitter_);
    // The first call creates the status bar, so it has its place in the window before any message
    // is shown.
    statusBar();

    form_->SetHistoryActions(undoAction, redoAction);
    // Needs the actions and the preview in place, because it ends by calling CurrentRowChanged,
    // which uses both.
    ConnectForm();
    connect(play_, &PlayProcess::ended, this, &MakerWindow::PlayEnded);
    RestoreSettings();
    // Fills the form, the verdict and the buttons for the first time, so it must follow everything
    // that creates them.
    Refresh();
    form_->title->setFocus(Qt::OtherFocusReason);
}

MakerWindow::~MakerWindow() = default;

void MakerWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once the window is mapped, which follows this event.
    if (!event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            // A spontaneous show comes from the window system, for instance when a minimised
            // window is restored, and does not take the keyboard. The handle is checked again
            // because the timer runs later.
            if (windowHandle()) TakeKeyboard(*windowHandle());
        });
    if (splitterPlaced_) return;
    // The form two thirds, the preview one, once the window has its size;
    // a wider window is then shared as the stretch factors say.
    splitterPlaced_ = true;
    const int width = splitter_->width();
    // The second part is what the first leaves, so rounding loses no pixel: 1000 is shared as 666
    // and 334.
    splitter_->setSizes({width * 2 / 3, width - width * 2 / 3});
}

void MakerWindow::CreateActions() {
    // Makes an action owned by the window. A null slot leaves the connecting to the caller, for
    // methods that take arguments, such as Print, and for commands made of a few steps.
    auto action = [this](const QString& text, const QIcon& icon, const QList<QKeySequence>& keys,
                         void (MakerWindow::*slot)()) {
        auto* a = new QAction(icon, text, this);
        a->setShortcuts(keys);
        if (slot) connect(a, &QAction::triggered, this, slot);
        return a;
    };
    newAction_ = action(QStringLiteral("&Создать"), ThemeIcon("document-new", QStyle::SP_FileIcon),
                        {QKeySequence::New}, &MakerWindow::NewFile);
    openAction_ = action(QStringLiteral("&Открыть…"), ThemeIcon("document-open", QStyle::SP_DialogOpenButton),
                         {QKeySequence::Open}, &MakerWindow::OpenWithDialog);
    saveAction_ =
        action(QStringLiteral("Со&хранить"), ThemeIcon("document-save", QStyle::SP_DialogSaveButton),
               {QKeySequence::Save}, nullptr);
    connect(saveAction_, &QAction::triggered, this, [this] { Save(); });
    saveAsAction_ =
        action(QStringLiteral("Сохранить &как…"), ThemeIcon("document-save-as", QStyle::SP_DialogSaveButton),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, nullptr);
    connect(saveAsAction_, &QAction::triggered, this, [this] { SaveAs(); });
    printAction = action(QStringLiteral("&Печать…"), QIcon::fromTheme(QStringLiteral("document-print")),
                         {QKeySequence::Print}, nullptr);
    // The lambda drops the signal's checked flag, so Print runs with its default pages.
    connect(printAction, &QAction::triggered, this, [this] { Print(); });
    pdfAction =
        action(QStringLiteral("Сохранить &PDF…"), QIcon::fromTheme(QStringLiteral("x-office-document")), {},
               &MakerWindow::SavePdfWithDialog);
    webPageAction =
        action(QStringLiteral("Сохранить как &веб-страницу…"), QIcon::fromTheme(QStringLiteral("text-html")),
               {}, &MakerWindow::SaveWebPageWithDialog);
    // Hidden rather than left out: the pointer stays valid for the menu and for Refresh, which
    // enables and disables it with the others.
    webPageAction->setVisible(CanWriteWebPages());
    resultsAction = action(QStringLiteral("&Результаты класса…"),
                           QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")), {},
                           &MakerWindow::OpenClassResultsWithDialog);
    resultsAction->setStatusTip(QStringLiteral("Таблица результатов учеников из папки компьютерного класса"));
    quitAction_ =
        action(QStringLiteral("&Выход"), ThemeIcon("application-exit", QStyle::SP_DialogCloseButton),
               {QKeySequence(Qt::CTRL | Qt::Key_Q)}, nullptr);
    // Every window of the maker, each asking about its own changes.
    connect(quitAction_, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    undoAction = action(QStringLiteral("&Отменить"), ThemeIcon("edit-undo", QStyle::SP_ArrowBack),
                        {QKeySequence::Undo}, &MakerWindow::Undo);
    redoAction = action(QStringLiteral("&Повторить"), ThemeIcon("edit-redo", QStyle::SP_ArrowForward),
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                        &MakerWindow::Redo);

    markKeyAction_ = action(QStringLiteral("Сделать &ключевой букву у курсора"), {},
                            {QKeySequence(Qt::CTRL | Qt::Key_K)}, &MakerWindow::MarkKeyLetterAtCursor);
    markKeyAction_->setStatusTip(QStringLiteral("Ключевой станет буква ответа справа от курсора"));
    fixLettersAction_ = action(QStringLiteral("&Исправить буквы (ё → е, заглавные → строчные)"), {},
                               {QKeySequence(Qt::CTRL | Qt::Key_E)}, nullptr);
    // In the keyword, when it is being edited; else in the answer of the current row.
    connect(fixLettersAction_, &QAction::triggered, this, [this] {
        // The focus decides what is mended. FixLetters takes 0 for the keyword and otherwise a row
        // number; with neither the keyword nor a row being edited, nothing happens.
        const auto field = form_->FieldOf(QApplication::focusWidget());
        const bool keyword = field && field->kind == MakerField::Kind::Keyword;
        const int r = keyword ? 0 : form_->CurrentRow();
        if (keyword || r) EditDocument([r](MakerDocument& d) { d.FixLetters(r); });
    });
    // The three row commands get no slot here: ConnectForm connects them once the form can pass on
    // its signals.
    rowUpAction_ = action(QStringLiteral("&Поднять строку"), ThemeIcon("go-up", QStyle::SP_ArrowUp),
                          {QKeySequence(Qt::CTRL | Qt::Key_Up)}, nullptr);
    rowDownAction_ = action(QStringLiteral("&Опустить строку"), ThemeIcon("go-down", QStyle::SP_ArrowDown),
                            {QKeySequence(Qt::CTRL | Qt::Key_Down)}, nullptr);
    clearRowAction_ =
        action(QStringLiteral("О&чистить строку"), ThemeIcon("edit-clear", QStyle::SP_DialogDiscardButton),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}, nullptr);

    playAction = action(QStringLiteral("&Играть"), ThemeIcon("media-playback-start", QStyle::SP_MediaPlay),
                        {QKeySequence(Qt::Key_F5)}, &MakerWindow::Play);
    playAction->setToolTip(QStringLiteral("Сыграть кроссворд во весь экран, как ученики (F5)"));
    playOnBoardAction = action(QStringLiteral("Играть на &доске"), playAction->icon(),
                               {QKeySequence(Qt::SHIFT | Qt::Key_F5)}, &MakerWindow::PlayOnBoard);
    playOnBoardAction->setToolTip(QStringLiteral(
        "Сыграть кроссворд во весь экран с экранными буквами, как у интерактивной доски (Shift+F5)"));
    helpAction_ = action(QStringLiteral("&Как составить кроссворд"),
                         ThemeIcon("help-contents", QStyle::SP_DialogHelpButton),
                         {QKeySequence::HelpContents}, nullptr);
    // The reason is asked for at each opening, so the help tells how spelling stands at that
    // moment.
    connect(helpAction_, &QAction::triggered, this,
            [this] { ShowMakerHelp(this, form_->spelling().Unavailable()); });
    aboutAction_ = action(QStringLiteral("&О программе"), {}, {}, nullptr);
    connect(aboutAction_, &QAction::triggered, this, [this] { ShowMakerAbout(this); });
}

void MakerWindow::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addActions({newAction_, openAction_});
    recentMenu_ = file->addMenu(QStringLiteral("&Недавние"));
    recentMenu_->setObjectName(QStringLiteral("RecentFiles"));
    // Filled just before it opens, so the list need not be kept up to date in between.
    connect(recentMenu_, &QMenu::aboutToShow, this, &MakerWindow::FillRecentMenu);
    file->addActions({saveAction_, saveAsAction_});
    file->addSeparator();
    file->addActions({printAction, pdfAction, webPageAction});
    file->addSeparator();
    file->addAction(resultsAction);
    file->addSeparator();
    file->addAction(quitAction_);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    edit->addActions({undoAction, redoAction});

    QMenu* row = menuBar()->addMenu(QStringLiteral("Ст&рока"));
    row->addActions({markKeyAction_, fixLettersAction_});
    row->addSeparator();
    row->addActions({rowUpAction_, rowDownAction_, clearRowAction_});

    QMenu* crossword = menuBar()->addMenu(QStringLiteral("&Кроссворд"));
    crossword->addActions({topicsAction, fillAction, suggestAction});
    crossword->addSeparator();
    crossword->addActions({playAction, playOnBoardAction});

    QMenu* help = menuBar()->addMenu(QStringLiteral("Спр&авка"));
    help->addActions({helpAction_, aboutAction_});
}

void MakerWindow::CreateToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Основные действия"));
    bar->setObjectName(QStringLiteral("MainToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addActions({newAction_, openAction_, saveAction_});
    bar->addSeparator();
    bar->addActions({undoAction, redoAction});
    bar->addSeparator();
    bar->addActions({printAction, playAction});
    bar->addSeparator();
    bar->addAction(topicsAction);
}

QWidget* MakerWindow::CreatePreviewPane() {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    auto* caption = new QLabel(QStringLiteral("Так кроссворд увидят ученики"), pane);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    layout->addWidget(preview_);

    verdict_ = new QLabel(pane);
    verdict_->setObjectName(QStringLiteral("Verdict"));
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setWordWrap(true);
    layout->addWidget(verdict_);

    auto* buttons = new QHBoxLayout;
    answersShown_ = new QCheckBox(QStringLiteral("Показать о&тветы в клетках"), pane);
    // Goes straight to the preview: showing the answers is no edit, so it makes no undo step and
    // does not mark the file as changed.
    connect(answersShown_, &QCheckBox::toggled, preview_, &MakerPreview::SetAnswersShown);
    buttons->addWidget(answersShown_);
    buttons->addStretch(1);
    printButton_ = new QPushButton(printAction->icon(), QStringLiteral("Печать…"), pane);
    printButton_->setObjectName(QStringLiteral("PrintButton"));
    playButton_ = new QPushButton(playAction->icon(), QStringLiteral("Играть"), pane);
    playButton_->setToolTip(playAction->toolTip());
    // The pages to print, chosen before the print dialog (which offers the choice too).
    auto* pages = new QMenu(printButton_);
    // Each entry keeps its own copy of the pages, because the loop's pair is gone by the time the
    // entry is clicked.
    for (const auto& [text, which] :
         {std::pair{QStringLiteral("&Листы для учеников…"), WorksheetPages::Worksheet},
          std::pair{QStringLiteral("&Ответы…"), WorksheetPages::AnswerKey},
          std::pair{QStringLiteral("Листы &и ответы…"), WorksheetPages::Both}})
        connect(pages->addAction(text), &QAction::triggered, this, [this, pages = which] { Print(pages); });
    // A button with a menu opens it when pressed, so this one has no click connection of its own.
    printButton_->setMenu(pages);
    // Through the action, so that the button, the menu and F5 do the same thing, and a disabled
    // action cannot be started from here.
    connect(playButton_, &QPushButton::clicked, playAction, &QAction::trigger);
    buttons->addWidget(printButton_);
    buttons->addWidget(playButton_);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return pane;
}

// Turns the form's signals into edits of the document. The lambdas given to EditDocument hold the
// text and row by reference, so it must run them before it returns and not keep them.
void MakerWindow::ConnectForm() {
    MakerFormView* f = form_;
    connect(f, &MakerFormView::titleEdited, this,
            [this](const QString& t) { EditDocument([&](MakerDocument& d) { d.SetTitle(ToU32(t)); }); });
    connect(f, &MakerFormView::creditEdited, this,
            [this](const QString& t) { EditDocument([&](MakerDocument& d) { d.SetCredit(ToU32(t)); }); });
    connect(f, &MakerFormView::keywordEdited, this,
            [this](const QString& t) { EditDocument([&](MakerDocument& d) { d.SetKeyword(ToU32(t)); }); });
    connect(f, &MakerFormView::answerEdited, this, [this](int r, const QString& t) {
        // Marked before the edit, so that a refresh after it already knows the row as typed in.
        // Its mistakes still wait until the row is left.
        RowTyped(r);
        EditDocument([&](MakerDocument& d) { d.SetAnswer(r, ToU32(t)); });
    });
    connect(f, &MakerFormView::clueEdited, this, [this](int r, const QString& t) {
        RowTyped(r);
        EditDocument([&](MakerDocument& d) { d.SetClue(r, ToU32(t)); });
    });
    // Shared by the letter strips of the form and the board of the preview: both name a row and a
    // 1-based letter, so a click in either is the same edit.
    auto mark = [this](int r, int p) { EditDocument([&](MakerDocument& d) { d.MarkKeyLetter(r, p); }); };
    connect(f, &MakerFormView::keyLetterClicked, this, mark);
    connect(preview_, &MakerPreview::letterClicked, this, mark);
    connect(f, &MakerFormView::clearRowClicked, this, [this](int r) {
        RowTyped(r);
        EditDocument([&](MakerDocument& d) { d.ClearRow(r); });
    });
    connect(f, &MakerFormView::spellingCorrected, this, [this](MakerField field, const QString& t) {
        // One step of its own: no typing before or after it merges into it.
        RowTyped(field.row);
        document_.EndTyping();
        EditDocument([&](MakerDocument& d) {
            // A correction in a field of another kind passes both tests and leaves the document as
            // it is.
            if (field.kind == MakerField::Kind::Answer) d.SetAnswer(field.row, ToU32(t));
            if (field.kind == MakerField::Kind::Clue) d.SetClue(field.row, ToU32(t));
        });
        document_.EndTyping();
    });
    connect(f, &MakerFormView::fixLettersClicked, this,
            [this](int r) { EditDocument([&](MakerDocument& d) { d.FixLetters(r); }); });
    connect(f, &MakerFormView::commentOutLinesClicked, this,
            [this] { EditDocument([](MakerDocument& d) { d.CommentOutStrayLines(); }); });
    connect(f, &MakerFormView::moveRowClicked, this, [this](int r, int delta) {
        // The field being edited moves with its row.
        const auto field = form_->FieldOf(QApplication::focusWidget());
        // The marks move before the document does, so that mistakes worked out after the move are
        // filtered by marks already in their new places.
        MoveRowMarks(r, delta);
        EditDocument([&](MakerDocument& d) { d.MoveRow(r, delta); });
        const int to = r + delta;
        // Only a field of the moved row takes the focus along: moving row 3 down from its clue
        // puts the focus in the clue of row 4. Row 1 moved up would give 0, which the range test
        // stops.
        if (field && field->row == r && to >= 1 && to <= RowCount)
            form_->FieldEdit({field->kind, to, 0})->setFocus(Qt::OtherFocusReason);
    });
    connect(rowUpAction_, &QAction::triggered, this, [this] {
        // Sends the form's own signal, so the menu command takes the same path as the form's
        // button, with the marks and the focus. No current row means nothing to move.
        if (const int r = form_->CurrentRow()) emit form_->moveRowClicked(r, -1);
    });
    connect(rowDownAction_, &QAction::triggered, this, [this] {
        if (const int r = form_->CurrentRow()) emit form_->moveRowClicked(r, +1);
    });
    connect(clearRowAction_, &QAction::triggered, this, [this] {
        if (const int r = form_->CurrentRow()) emit form_->clearRowClicked(r);
    });
    connect(f, &MakerFormView::currentRowChanged, this, &MakerWindow::CurrentRowChanged);
    // Starts with no current row, which disables the commands that need one.
    CurrentRowChanged(0);
}

// Brings everything shown in line with document_. The steps build on each other: errors_ holds all
// mistakes, shownErrors_ the part that may be seen, and the form and the preview get only that
// part. Returns the widget ShowDocument names as changed, or null; Undo and Redo move the focus
// there.
QWidget* MakerWindow::Refresh() {
    // A form not yet touched is no list of mistakes: it is where one starts.
    errors_ = Untouched() ? std::vector<MakerError>() : FormErrors(document_);
    shownErrors_ = ShownErrors();
    warnings_ = FormWarnings(document_);
    QWidget* changed = form_->ShowDocument(document_, shownErrors_, warnings_);
    preview_->ShowCrossword(document_.Preview(), RowsWithErrors(shownErrors_));
    // Also while only rows not reached yet are missing: asked to play or
    // print, the crossword then shows what it still lacks.
    const bool offered = Playable() || (!Untouched() && shownErrors_.empty() && !IsBlank(document_));
    // Enabled does not mean ready. With three good rows and a fourth not reached, the shown list
    // is empty but errors_ is not: the commands can be chosen, and ReadyOrShowWhyNot then shows
    // what is lacking.
    for (QAction* a : {playAction, playOnBoardAction, printAction, pdfAction, webPageAction})
        a->setEnabled(offered);
    playButton_->setEnabled(offered);
    printButton_->setEnabled(offered);
    undoAction->setEnabled(document_.CanUndo());
    redoAction->setEnabled(document_.CanRedo());
    ShowTopics();
    UpdateTitle();
    // Must follow ShowCrossword, because the verdict counts rows and cells in the crossword the
    // preview holds.
    ShowVerdict();
    KeepRecoveryCopy();
    return changed;
}

// Being blank is not enough: a document with empty fields but other text than a new file has
// counts as touched, and its mistakes are worked out.
bool MakerWindow::Untouched() const { return IsBlank(document_) && document_.FileText() == newFileText_; }

// Asks errors_, not shownErrors_, so mistakes still held back count as well. The blank test is
// needed because Refresh leaves errors_ empty for an untouched form.
bool MakerWindow::Playable() const { return errors_.empty() && !IsBlank(document_); }

bool MakerWindow::Playing() const { return play_->Running(); }

void MakerWindow::SetPlayProgram(const QString& program) { play_->SetProgram(program); }

QString MakerWindow::CrosswordName() const {
    // The namespace is written out because the member of the same name would hide the free
    // function. Without a name from the title the file's is used, less its last suffix:
    // «море.2.txt» gives «море.2».
    const QString name = ToQString(crossword::CrosswordName(document_.Title()));
    return name.isEmpty() && !path_.isEmpty() ? QFileInfo(path_).completeBaseName() : name;
}

QString MakerWindow::DocumentName() const {
    return path_.isEmpty() ? QStringLiteral("Новый кроссворд") : QFileInfo(path_).fileName();
}

void MakerWindow::UpdateTitle() {
    // Qt puts an asterisk in place of [*] while the window is marked as modified, and nothing
    // otherwise.
    setWindowTitle(QStringLiteral("%1[*] — %2").arg(DocumentName(), MakerName()));
    setWindowModified(Unsaved());
}

void MakerWindow::ShowVerdict() {
    QString text;
    QColor colour = palette().color(QPalette::WindowText);
    // The order of the cases matters. An untouched form has an empty errors_ and would otherwise
    // be called ready; the shown mistakes come before the hidden ones, which get a hint instead of
    // a red count.
    if (Untouched()) {
        text = QStringLiteral(
            "Начните с заголовка и ключевого слова или сразу с ответов: поле справа "
            "покажет кроссворд, как только в нём будет первая строка.");
    } else if (!shownErrors_.empty()) {
        text = QStringLiteral(
                   "В кроссворде %1: они отмечены у полей слева. Сохранить его можно и так, "
                   "как черновик, а играть и печатать — когда ошибок не останется.")
                   .arg(QString::fromStdString(
                       RussianPlural(shownErrors_.size(), "ошибка", "ошибки", "ошибок")));
        colour = QColor(176, 0, 32);
    } else if (!errors_.empty()) {
        // Only rows not yet filled in: no mistake of the teacher's.
        text = QStringLiteral(
            "Заполните строки дальше: нужная буква ключевого слова подсказана серым в поле ответа. "
            "Играть и печатать можно, когда все строки будут готовы.");
    } else {
        const Puzzle& puzzle = preview_->crossword().puzzle();
        int rows = 0;
        std::size_t cells = 0;
        // Answers of 5, 6 and 4 letters, for example, are told as 3 rows and 15 cells.
        for (int r = 1; r <= RowCount; ++r) {
            rows += puzzle.used(r) ? 1 : 0;
            cells += puzzle.row(r).Answer.size();
        }
        text = QStringLiteral("Ошибок нет, кроссворд готов: ключевое слово «%1», %2, %3.")
                   .arg(ToQString(Keyword(puzzle)),
                        QString::fromStdString(
                            RussianPlural(static_cast<std::size_t>(rows), "строка", "строки", "строк")),
                        QString::fromStdString(RussianPlural(cells, "клетка", "клетки", "клеток")));
        if (!warnings_.empty())
            text += QStringLiteral(" Предупреждения у полей слева не мешают ни играть, ни печатать.");
        colour = QColor(0, 110, 40);
    }
    QPalette p = verdict_->palette();
    p.setColor(QPalette::WindowText, colour);
    verdict_->setPalette(p);
    verdict_->setText(text);
}

std::vector<MakerError> MakerWindow::ShownErrors() const {
    std::vector<MakerError> shown;
    for (const MakerError& e : errors_) {
        // Mistakes outside the rows, as in the keyword, are shown at once. The test for them comes
        // first, so their row number is never used as an index.
        const bool ofRow = e.field.kind == MakerField::Kind::Answer || e.field.kind == MakerField::Kind::Clue;
        // A row's mistakes once the teacher has typed in it and left it: the
        // row being typed, or not reached yet, shows none in red.
        if (!ofRow || allErrorsShown_ || rowsLeft_[static_cast<std::size_t>(e.field.row - 1)])
            shown.push_back(e);
    }
    return shown;
}

void MakerWindow::MoveRowMarks(int row, int delta) {
    const int to = row + delta;
    // A move past either end changes nothing, so the iterators below stay inside the arrays.
    if (row < 1 || row > RowCount || to < 1 || to > RowCount || delta == 0) return;
    // The marks go with their row, as MoveRow moves it.
    for (auto* marks : {&rowsTyped_, &rowsLeft_}) {
        // A rotation carries one mark to its new place and shifts those between by one. Moving row
        // 2 by +2 turns marks a b c d into a c d b; moving row 4 by -2 turns them into a d b c.
        const auto from = marks->begin() + (row - 1), target = marks->begin() + (to - 1);
        if (delta < 0)
            std::rotate(target, from, from + 1);
        else
            std::rotate(from, from + 1, target + 1);
    }
}

// The gate before playing, printing and saving a PDF. When something is lacking it reveals every
// mistake, also in rows not reached yet, and the caller has only to return.
bool MakerWindow::ReadyOrShowWhyNot() {
    if (Playable()) return true;
    ShowAllErrors();
    statusBar()->showMessage(
        QStringLiteral("Кроссворд ещё не готов: чего в нём не хватает, отмечено красным у полей слева."),
        10000);
    return false;
}

void MakerWindow::ShowAllErrors() {
    // Once set, the flag lasts until TakeRowsAsLeft clears it, so mistakes made later show without
    // waiting for the row to be left. The early return saves a needless refresh.
    if (allErrorsShown_) return;
    allErrorsShown_ = true;
    Refresh();
}

// Sets the marks for a whole document at once. With true, the rows that hold something count as
// typed in and left, so their mistakes show straight away, while empty rows count as not reached;
// with false, no row is marked. It does not refresh, so the caller must.
void MakerWindow::TakeRowsAsLeft(bool left) {
    for (int r = 1; r <= RowCount; ++r) {
        const bool filled = left && !document_.Row(r).empty();
        rowsTyped_[static_cast<std::size_t>(r - 1)] = rowsLeft_[static_cast<std::size_t>(r - 1)] = filled;
    }
    allErrorsShown_ = false;
}

void MakerWindow::RowTyped(int row) {
    // Other numbers are ignored, so a caller may pass the row of a field that belongs to none.
    if (row >= 1 && row <= RowCount) rowsTyped_[static_cast<std::size_t>(row - 1)] = true;
}

// Follows the focus from row to row; 0 means that no row is being edited. This is where a row
// typed in becomes a row left.
void MakerWindow::CurrentRowChanged(int row) {
    const bool leaving = currentRow_ != 0 && currentRow_ != row;
    // Passing through a row without typing leaves no mark. After typing in row 2 and going to row
    // 5 or to the title, row 2 is marked as left and its mistakes appear.
    if (leaving && rowsTyped_[static_cast<std::size_t>(currentRow_ - 1)])
        rowsLeft_[static_cast<std::size_t>(currentRow_ - 1)] = true;
    currentRow_ = row;
    // Refreshed only on leaving a row, since merely entering one reveals no mistake. It follows
    // the marking, which ShownErrors reads.
    if (leaving) Refresh();
    preview_->SetCurrentRow(row);
    for (QAction* a : {markKeyAction_, rowUpAction_, rowDownAction_, clearRowAction_})
        a->setEnabled(row != 0);
}

void MakerWindow::MarkKeyLetterAtCursor() {
    const int r = form_->CurrentRow();
    if (!r) return;
    const FormLineEdit* answer = form_->row(r).answer;
    const int length = static_cast<int>(document_.Row(r).answer.size());
    // An empty answer has no letter to mark, and std::min below would give 0.
    if (length == 0) return;
    // The letter right of the cursor; at the end of the word, its last letter.
    const int position =
        answer->hasFocus() ? std::min(answer->cursorPosition() + 1, length) : document_.Row(r).keyLetter;
    // In «школа» a cursor at 0 gives letter 1, and one at the end gives min(6, 5) = 5. When the
    // answer does not have the focus, the present key letter is taken again, and 0, none marked,
    // does nothing.
    if (position >= 1) EditDocument([&](MakerDocument& d) { d.MarkKeyLetter(r, position); });
}

void MakerWindow::Undo() {
    document_.Undo();
    // The focus goes to what the step changed, so that the teacher sees it. When Refresh reports
    // no change the focus stays where it is. Redo does the same.
    if (QWidget* changed = Refresh()) changed->setFocus(Qt::OtherFocusReason);
}

void MakerWindow::Redo() {
    document_.Redo();
    if (QWidget* changed = Refresh()) changed->setFocus(Qt::OtherFocusReason);
}

// Print and PDF.

void MakerWindow::Print(WorksheetPages pages) {
    if (!ReadyOrShowWhyNot()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(ToQString(document_.Title()));
    printer.setCreator(QStringLiteral("crossword"));
    // A copy, because the printer choice may change it; from here on `which` is used and not
    // `pages`.
    WorksheetPages which = pages;
    // Giving up the choice is no failure: nothing is printed and no message is shown.
    if (!choosePrinter(printer, which)) return;
    // Read after the choice, when the number of copies is settled. It is handed to the printing
    // and PDF functions separately and also goes into the closing message.
    const int copies = TakePupilCopies(printer);
    const QString printed = PrintedPages(which, copies);
    // Kept in a local variable, so that the puzzle and credit passed on below outlive the calls
    // that use them.
    const PuzzleFile shown = document_.Preview();
    // «Печать в файл»: written whole or not at all, as every file of the program.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The printer gives only the file's name here: WriteWorksheetPdf writes the file itself,
        // and nothing is painted on the printer.
        const QString path = printer.outputFileName();
        if (const auto problem =
                WriteWorksheetPdf(path, shown.puzzle(), shown.ShownCredit(), which, copies)) {
            ShowPlainMessage(this, QMessageBox::Warning, QStringLiteral("PDF не записан"),
                             QStringLiteral("Не удалось записать «%1»: %2.").arg(path, *problem));
            return;
        }
        statusBar()->showMessage(
            QStringLiteral("Записано в «%1»: %2.").arg(QFileInfo(path).fileName(), printed), 8000);
        return;
    }
    if (const auto problem = PrintWorksheetOn(printer, shown.puzzle(), shown.ShownCredit(), which, copies)) {
        ShowPlainMessage(this, QMessageBox::Warning, QStringLiteral("Не напечатано"), *problem);
        return;
    }
    statusBar()->showMessage(QStringLiteral("Отправлено на печать: %1.").arg(printed), 5000);
}

// Gives nothing when the file was written, otherwise the reason as text. It does not test whether
// the crossword is ready: SavePdfWithDialog does that before it asks for a name.
std::optional<QString> MakerWindow::WritePdf(const QString& path) {
    const PuzzleFile shown = document_.Preview();
    return WriteWorksheetPdf(path, shown.puzzle(), shown.ShownCredit());
}

void MakerWindow::SavePdfWithDialog() {
    if (!ReadyOrShowWhyNot()) return;
    QFileDialog dialog(this, QStringLiteral("Сохранить лист и ответы в PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("PDF (*.pdf)")});
    // Added to a name typed without a suffix.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString title = ToQString(document_.Title());
    // A saved crossword suggests its own folder and name, so «море.txt» gives «море.pdf» beside
    // it; one not yet saved gets a name from its title.
    SuggestFile(dialog, path_.isEmpty() ? DefaultPathFor(title, QStringLiteral(".pdf"))
                                        : QFileInfo(path_).absolutePath() + u'/' +
                                              QFileInfo(path_).completeBaseName() + QStringLiteral(".pdf"));
    // A closed dialog ends the command with nothing written. The list is tested as well, because
    // constFirst needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    if (const auto problem = WritePdf(path)) {
        ShowPlainMessage(this, QMessageBox::Warning, QStringLiteral("PDF не записан"),
                         QStringLiteral("Не удалось записать «%1»: %2.").arg(path, *problem));
        return;
    }
    statusBar()->showMessage(QStringLiteral("Лист и ответы записаны в «%1».").arg(QFileInfo(path).fileName()),
                             8000);
}

// The class's results: a window of their own, which the maker's edits and games leave alone.

void MakerWindow::OpenClassResultsWithDialog() {
    QFileDialog dialog(this, QStringLiteral("Папка с результатами класса"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    OpenClassResults(dialog.selectedFiles().constFirst());
}

void MakerWindow::OpenClassResults(const QString& folder) {
    // Belongs to this window, so it is destroyed with it at the latest. Each call opens another
    // one, so two classes can be viewed side by side.
    auto* window = new ClassResultsWindow(folder, this);
    window->show();
    window->activateWindow();
}

// Playing.

void MakerWindow::Play() { StartGame(PlayProcess::Pad::AsTheGameChooses); }

void MakerWindow::PlayOnBoard() { StartGame(PlayProcess::Pad::Shown); }

// Both ways of playing come here and differ only in the on-screen letters. On failure it returns
// before anything in the window is changed, so there is nothing to restore.
void MakerWindow::StartGame(PlayProcess::Pad pad) {
    // Tested first, so that a second call during a game does nothing and shows no mistakes.
    if (Playing() || !ReadyOrShowWhyNot()) return;
    // The game gets the document's text as it stands now, not the saved file, so unsaved edits are
    // played too. The title gives the file name.
    if (const auto problem =
            play_->Start(document_.FileText(), FileNameFromTitle(ToQString(document_.Title())), pad)) {
        ShowPlainMessage(this, QMessageBox::Warning, QStringLiteral("Игра не началась"), *problem);
        return;
    }
    // Remembered before the window is disabled, because a disabled field loses the focus.
    focusBeforePlay_ = QApplication::focusWidget();
    // The window manager may move the window into the game's smaller screen.
    geometryBeforePlay_ = geometry();
    // Nothing is edited while the crossword plays: it plays as it was when it started.
    setEnabled(false);
    statusBar()->showMessage(
        QStringLiteral("Кроссворд открыт во весь экран. Escape или «закрыть» в игре вернут вас сюда."));
}

// Puts the window back where it was before the game, at most three times and only until the
// deadline PlayEnded sets. The limits end a dispute with a window manager that insists on another
// place, and let the user move the window freely afterwards.
void MakerWindow::KeepPlace() {
    if (keepPlaceUntil_.hasExpired() || geometry() == geometryBeforePlay_ || placeCorrections_ >= 3) return;
    // Counted before the call, because setGeometry can bring a move or resize event that comes
    // back here before it returns. The count and the comparison above end that loop.
    ++placeCorrections_;
    setGeometry(geometryBeforePlay_);
}

void MakerWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Moves during the game are let pass; the place is restored only once it has ended. The same
    // holds for resizing.
    if (!Playing()) KeepPlace();
}

void MakerWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!Playing()) KeepPlace();
}

// Undoes what StartGame did, in an order that matters: the window is enabled first, because a
// disabled field cannot take the focus.
void MakerWindow::PlayEnded(const QString& problem) {
    setEnabled(true);
    statusBar()->clearMessage();
    // Opens three seconds in which KeepPlace may correct the window, counting from zero again for
    // this game.
    keepPlaceUntil_.setRemainingTime(3000);
    placeCorrections_ = 0;
    // Called at once, since the window may have been moved during the game with no further event
    // to come. Later moves reach KeepPlace through moveEvent and resizeEvent.
    KeepPlace();
    raise();
    if (windowHandle()) TakeKeyboard(*windowHandle());
    // Comes after the window has taken the keyboard, so that typing goes on in the field left when
    // the game began.
    if (focusBeforePlay_) focusBeforePlay_->setFocus(Qt::OtherFocusReason);
    // Comes last, so that the message stands over a window already back in its place. An empty
    // text means the game ended with nothing to report.
    if (!problem.isEmpty()) ShowPlainMessage(this, QMessageBox::Warning, QStringLiteral("Игра"), problem);
}

}  // namespace crossword
