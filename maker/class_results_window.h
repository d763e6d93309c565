// «Результаты класса»: the live table of a results folder, in a window of
// its own beside the maker. It fills as the pupils' records arrive, sorts by
// any column, shows one crossword or all, and gives the table as CSV and the
// class report on paper or as a PDF.
#pragma once

#include <QMainWindow>
#include <QString>

#include <functional>
#include <optional>

#include "class_report_layout.h"

class QAction;
class QComboBox;
class QLabel;
class QPrinter;
class QTableView;

namespace crossword {

class ClassTableModel;
class ResultsWatcher;

class ClassResultsWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ClassResultsWindow(const QString& folder, QWidget* parent = nullptr);
    ~ClassResultsWindow() override;

    // Reads the folder again now, as the watcher has it done when it
    // changes, and waits until it has been read (tests, benchmarks).
    void Reread();
    // Waits until the readings asked for, the first one too, have come in.
    void AwaitReadings();
    // Writes the lines shown as CSV, or the class report as a PDF; why it could not, or nothing.
    std::optional<QString> WriteCsv(const QString& path) const;
    std::optional<QString> WritePdf(const QString& path) const;
    // The class report on the printer the teacher chooses.
    void Print();

    // Shows only the crossword of that Id (CrosswordChoice), or all of them.
    void ShowCrossword(const std::optional<std::string>& id);

    const ClassTableModel& model() const { return *model_; }
    QTableView* view() const { return view_; }
    QComboBox* crosswordChoice() const { return crosswords_; }
    // The line under the table: the sum of what it shows, and what was left out.
    QString SummaryLine() const;
    // How Print finds its printer: by default the print dialog.
    std::function<bool(QPrinter&)> choosePrinter;

    QAction* saveCsvAction;
    QAction* printAction;
    QAction* pdfAction;

private:
    ClassReportHeading Heading() const;
    void FillCrosswordChoice();
    void ShowSummary();
    void SaveCsvWithDialog();
    void SavePdfWithDialog();
    // A file dialog for saving, in the folder above the results; empty when cancelled.
    QString AskForFile(const QString& caption, const QString& filter, const QString& suffix);

    QString folder_;
    ClassTableModel* model_;
    ResultsWatcher* watcher_;
    QTableView* view_;
    QComboBox* crosswords_;
    QLabel* summary_;
};

}  // namespace crossword
