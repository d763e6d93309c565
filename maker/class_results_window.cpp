/*
 * Shows the results of a folder as a live table and gives them out as CSV, PDF or print. The
 * watcher's signal asks the model for a new reading; when the model has taken it in, the crossword
 * list and the summary line are renewed from the model's table. That table, with its filter, is
 * the one state they share: the view, the list, the summary and the reports all start from it.
 * Methods that write return the reason for a failure, or nothing on success, and their callers
 * show it to the user.
 */
#include "class_results_window.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include "atomic_file.h"
#include "class_report.h"
#include "class_table_model.h"
#include "plain_message.h"
#include "results_watcher.h"
#include "visible_text.h"

namespace crossword {

namespace {

// The folder as text to show: any bytes of its name visible.
QString ShownFolder(const QString& folder) {
    // The name goes through its file system bytes, since VisibleName works on these and not on a
    // QString.
    return QString::fromStdString(VisibleName(QFile::encodeName(folder).toStdString()));
}

// Paints sheets that are already laid out, one print job for the lot, and returns the reason when
// the job could not be begun, painted or ended.
std::optional<QString> PrintReport(QPrinter& printer, const std::vector<SheetPage>& pages) {
    // Puts the painter's origin at the corner of the paper, not of the printable area, to match
    // the sheet below, which starts at (0, 0) and has the size of the whole paper.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("принтер не готов к печати");
    const QRectF sheet(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size());
    const bool painted = PaintClassReport(painter, sheet, pages);
    // end() stands first in the condition so that it runs even when painting has failed: the job
    // is closed either way.
    if (!painter.end() || !painted) return QStringLiteral("не удалось напечатать отчёт");
    return std::nullopt;
}

}  // namespace

// The path is made absolute at once, so that a later change of the working directory cannot move
// it. The model and the watcher get the same absolute path, and the window owns both as their
// parent; the widgets made here without a parent get one when the layouts and the central widget
// take them.
ClassResultsWindow::ClassResultsWindow(const QString& folder, QWidget* parent)
    : QMainWindow(parent),
      folder_(QFileInfo(folder).absoluteFilePath()),
      model_(new ClassTableModel(folder_, this)),
      watcher_(new ResultsWatcher(folder_, this)),
      view_(new QTableView),
      crosswords_(new QComboBox),
      summary_(new QLabel) {
    setObjectName(QStringLiteral("ClassResultsWindow"));
    setWindowFlag(Qt::Window);
    // Closing the window deletes it: it has to be created with new, and a pointer kept elsewhere
    // dangles after the close unless it is a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Результаты класса — %1").arg(ShownFolder(folder_)));
    // A public member, so that a caller can put another choice in place of the dialog before
    // calling Print. Returning false means cancelled.
    choosePrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Печать: результаты класса"));
        return dialog.exec() == QDialog::Accepted;
    };

    saveCsvAction = new QAction(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")),
                                QStringLiteral("Сохранить &таблицу…"), this);
    saveCsvAction->setShortcut(QKeySequence::Save);
    saveCsvAction->setToolTip(QStringLiteral("Записать таблицу в файл CSV для электронных таблиц"));
    connect(saveCsvAction, &QAction::triggered, this, &ClassResultsWindow::SaveCsvWithDialog);
    printAction =
        new QAction(QIcon::fromTheme(QStringLiteral("document-print")), QStringLiteral("&Печать…"), this);
    printAction->setShortcut(QKeySequence::Print);
    connect(printAction, &QAction::triggered, this, &ClassResultsWindow::Print);
    pdfAction = new QAction(QIcon::fromTheme(QStringLiteral("x-office-document")),
                            QStringLiteral("Сохранить &PDF…"), this);
    connect(pdfAction, &QAction::triggered, this, &ClassResultsWindow::SavePdfWithDialog);
    auto* close = new QAction(QStringLiteral("&Закрыть"), this);
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->addActions({saveCsvAction, printAction, pdfAction});
    file->addSeparator();
    file->addAction(close);
    QToolBar* bar = addToolBar(QStringLiteral("Результаты"));
    bar->setObjectName(QStringLiteral("ResultsToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addActions({saveCsvAction, printAction, pdfAction});

    auto* choiceLabel = new QLabel(QStringLiteral("&Кроссворд:"));
    choiceLabel->setBuddy(crosswords_);
    crosswords_->setObjectName(QStringLiteral("CrosswordChoice"));
    crosswords_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* folderLabel = new QLabel(QStringLiteral("Папка: %1").arg(ShownFolder(folder_)));
    folderLabel->setTextFormat(Qt::PlainText);
    folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* top = new QHBoxLayout;
    top->addWidget(choiceLabel);
    top->addWidget(crosswords_);
    top->addSpacing(16);
    top->addWidget(folderLabel, 1);

    view_->setObjectName(QStringLiteral("ClassTable"));
    view_->setModel(model_);
    view_->setSortingEnabled(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->setTextElideMode(Qt::ElideRight);
    // The order the model starts with, so the arrow in the heading agrees with the rows. As
    // sorting is already enabled, a change of the indicator also sorts the model.
    view_->horizontalHeader()->setSortIndicator(static_cast<int>(ClassColumn::Started), Qt::AscendingOrder);
    view_->horizontalHeader()->setStretchLastSection(true);
    // Widths fixed once from the headings: measuring every cell of
    // thousands of lines at each change would slow the table.
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const QFontMetrics metrics(view_->font());
    // One number for each column, in the order of ClassColumn. With an average character 7 pixels
    // wide, the first column gets 30 * 7 + 12 = 222 pixels. A column added to the enumeration
    // without a number here would count as 0 and be 12 pixels wide.
    const int widths[ClassColumnCount] = {30, 8, 24, 17, 8, 9, 10, 12};  // in average characters
    for (int c = 0; c < ClassColumnCount; ++c)
        view_->setColumnWidth(c, widths[c] * metrics.averageCharWidth() + 12);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);

    summary_->setObjectName(QStringLiteral("ClassSummary"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->addLayout(top);
    column->addWidget(view_, 1);
    column->addWidget(summary_);
    setCentralWidget(central);
    statusBar();
    resize(1000, 600);

    // activated comes from the user's choice alone, not from setCurrentIndex, so ShowCrossword can
    // set the index without being called again from here. The first entry carries an invalid
    // QVariant, which becomes nullopt: no filter.
    connect(crosswords_, &QComboBox::activated, this, [this](int index) {
        const QVariant id = crosswords_->itemData(index);
        ShowCrossword(id.isValid() ? std::optional(id.toString().toStdString()) : std::nullopt);
    });
    connect(watcher_, &ResultsWatcher::mayHaveChanged, this, [this] {
        model_->RereadSoon();
        ShowSummary();  // a folder that does not answer is said so
    });
    connect(model_, &ClassTableModel::readingTaken, this, [this](const FolderReading& reading) {
        // The list is looked at again when the reading changed something. The summary is renewed
        // in any case, because it also tells whether the folder could be read and whether files
        // were left out.
        if (reading.Changed > 0) FillCrosswordChoice();
        ShowSummary();
    });
    // First content, without waiting for a signal: until a reading has come in, the list holds
    // «все» alone and the summary says that the folder is being read.
    FillCrosswordChoice();
    ShowSummary();
}

ClassResultsWindow::~ClassResultsWindow() = default;

void ClassResultsWindow::Reread() {
    model_->RereadSoon();
    model_->AwaitReadings();
}

void ClassResultsWindow::AwaitReadings() { model_->AwaitReadings(); }

void ClassResultsWindow::ShowCrossword(const std::optional<std::string>& id) {
    model_->SetFilter(id);
    // Entry 0 is «все». findData gives -1 for an Id that is not in the list, and the choice then
    // stays where it was.
    const int index = id ? crosswords_->findData(QString::fromStdString(*id)) : 0;
    if (index >= 0) crosswords_->setCurrentIndex(index);
    ShowSummary();
}

// Builds the wanted entries first, names and Ids in step, and compares them with those on show. A
// crossword called "Сад" with 12 lines reads "Сад (12)"; the count is part of the text, so one
// more line is enough for a refill.
void ClassResultsWindow::FillCrosswordChoice() {
    const auto choices = model_->table().Crosswords();
    const auto& filter = model_->table().Filter();
    QStringList names{QStringLiteral("все")};
    QList<QVariant> ids{QVariant()};
    for (const CrosswordChoice& choice : choices) {
        names << QStringLiteral("%1 (%2)").arg(QString::fromStdString(choice.Name)).arg(choice.Lines);
        ids << QString::fromStdString(choice.Id);
    }
    // Refilled only when a name or a count differs, so that an open list stays as it is.
    bool same = crosswords_->count() == names.size();
    for (int i = 0; same && i < names.size(); ++i)
        same = crosswords_->itemText(i) == names[i] && crosswords_->itemData(i) == ids[i];
    if (same) return;
    // Clearing and adding entries moves the current index on its own; the blocker keeps these
    // passing states, and the final setCurrentIndex, from being signalled.
    const QSignalBlocker blocker(crosswords_);
    crosswords_->clear();
    for (qsizetype i = 0; i < names.size(); ++i) crosswords_->addItem(names[i], ids[i]);
    const int current = filter ? crosswords_->findData(QString::fromStdString(*filter)) : 0;
    // The crossword shown has no lines left: all are shown.
    if (current < 0) model_->SetFilter(std::nullopt);
    // -1, a filter whose crossword is gone, becomes 0: «все», in step with the filter dropped just
    // above.
    crosswords_->setCurrentIndex(std::max(current, 0));
}

QString ClassResultsWindow::SummaryLine() const {
    // Before the first reading an empty table would look like an empty folder, so the line says
    // that reading is still going on.
    if (!model_->HasRead()) return QStringLiteral("Папка читается…");
    const FolderReading& reading = model_->LastReading();
    QString line = QString::fromStdString(SummaryText(model_->table().Summary()));
    // WaitingMs is 0 while no reading is due. Two poll intervals are allowed before the folder is
    // said not to answer, so that an ordinary reading under way does not make the notice flicker.
    if (model_->WaitingMs() > 2 * ResultsWatcher::PollIntervalMs)
        line += QStringLiteral(". Папка не отвечает — показано прочитанное раньше.");
    if (!reading.Readable)
        line += QStringLiteral(". Папку не прочитать: %1 — показано прочитанное раньше.")
                    .arg(QString::fromStdString(reading.Problem));
    if (reading.Capped)
        line += QStringLiteral(". В папке больше %1 файлов: показаны не все.").arg(MaxResultFiles);
    return line;
}

void ClassResultsWindow::ShowSummary() { summary_->setText(SummaryLine()); }

// The time is taken at the call, so a report carries the moment it was made and not that of the
// last reading.
ClassReportHeading ClassResultsWindow::Heading() const {
    return ReportHeadingFor(model_->table(), QFile::encodeName(folder_).toStdString(),
                            QDateTime::currentSecsSinceEpoch());
}

std::optional<QString> ClassResultsWindow::WriteCsv(const QString& path) const {
    if (auto failure =
            WriteFileAtomically(QFile::encodeName(path).toStdString(), ClassTableCsv(model_->table())))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

// Serves both the PDF action and a print that the user directs into a PDF file.
std::optional<QString> ClassResultsWindow::WritePdf(const QString& path) const {
    return WriteClassReportPdf(path, model_->table(), Heading());
}

QString ClassResultsWindow::AskForFile(const QString& caption, const QString& filter, const QString& suffix) {
    QFileDialog dialog(this, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({filter});
    // Added to a name typed without a suffix: "класс" is saved as "класс.csv" when the suffix is
    // "csv".
    dialog.setDefaultSuffix(suffix);
    // Beside the results folder, not among the pupils' files.
    QDir above(folder_);
    // If the folder above does not exist, cdUp leaves the QDir unchanged and the dialog starts in
    // the results folder itself.
    above.cdUp();
    dialog.setDirectory(above);
    dialog.selectFile(QStringLiteral("результаты-класса.") + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void ClassResultsWindow::SaveCsvWithDialog() {
    const QString path = AskForFile(QStringLiteral("Сохранить таблицу"),
                                    QStringLiteral("Таблица CSV (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty()) return;
    if (const auto problem = WriteCsv(path)) {
        // arg() with two arguments fills both places in one pass, so a "%2" inside the path stays
        // text and is not replaced by the problem.
        ShowPlainMessage(this, QMessageBox::Warning, QStringLiteral("Таблица не записана"),
                         QStringLiteral("Не удалось записать «%1»: %2.").arg(path, *problem));
        return;
    }
    statusBar()->showMessage(QStringLiteral("Таблица записана в «%1».").arg(QFileInfo(path).fileName()),
                             8000);
}

void ClassResultsWindow::SavePdfWithDialog() {
    const QString path = AskForFile(QStringLiteral("Сохранить отчёт в PDF"), QStringLiteral("PDF (*.pdf)"),
                                    QStringLiteral("pdf"));
    // An empty path means that the dialog was cancelled: nothing is written and nothing is said.
    if (path.isEmpty()) return;
    if (const auto problem = WritePdf(path)) {
        ShowPlainMessage(this, QMessageBox::Warning, QStringLiteral("PDF не записан"),
                         QStringLiteral("Не удалось записать «%1»: %2.").arg(path, *problem));
        return;
    }
    statusBar()->showMessage(QStringLiteral("Отчёт записан в «%1».").arg(QFileInfo(path).fileName()), 8000);
}

void ClassResultsWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    // A4 is what the choice starts from; choosePrinter gets the printer by reference and may
    // change it.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Результаты класса"));
    printer.setCreator(QStringLiteral("crossword"));
    if (!choosePrinter(printer)) return;
    // «Печать в файл»: written whole or not at all, as every file of the program.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Nothing is painted on the printer in this branch: its file name goes to WritePdf, the
        // writer behind the PDF action too. The return below keeps the report from being printed
        // as well.
        const QString path = printer.outputFileName();
        if (const auto problem = WritePdf(path)) {
            ShowPlainMessage(this, QMessageBox::Warning, QStringLiteral("PDF не записан"),
                             QStringLiteral("Не удалось записать «%1»: %2.").arg(path, *problem));
            return;
        }
        statusBar()->showMessage(QStringLiteral("Отчёт записан в «%1».").arg(QFileInfo(path).fileName()),
                                 8000);
        return;
    }
    // The sheets are laid out after the printer has been chosen, from the table as it is then, so
    // readings taken in while the dialog was open are included.
    if (const auto problem = PrintReport(printer, LayOutClassReportSheets(model_->table(), Heading()))) {
        ShowPlainMessage(this, QMessageBox::Warning, QStringLiteral("Не напечатано"), *problem);
        return;
    }
    statusBar()->showMessage(QStringLiteral("Отчёт отправлен на печать."), 5000);
}

}  // namespace crossword
