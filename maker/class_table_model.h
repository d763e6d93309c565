// The class table (ClassTable) as a Qt model for the results window's view:
// it owns the table and the folder it is read from, and shows the lines in
// the table's own order. Every text is a pupil's, given as plain display
// text only: no tooltip or other role that Qt would read as markup.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include "class_table.h"
#include "results_folder.h"

namespace crossword {

class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ClassTableModel(const QString& folder, QObject* parent = nullptr);

    // Reads the folder again; the view is told only when a line changed.
    const FolderReading& Reread();
    const FolderReading& LastReading() const { return reading_; }
    const ClassTable& table() const { return table_; }
    const ResultsFolder& folder() const { return folder_; }
    // Only one crossword's lines (a CrosswordChoice's Id), or all.
    void SetFilter(std::optional<std::string> crosswordId);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    ClassTable table_;
    ResultsFolder folder_;
    FolderReading reading_;
};

}  // namespace crossword
