// The class table (ClassTable) as a Qt model for the results window's view:
// it owns the table, has the folder read on a thread of its own
// (FolderReader) and shows the lines in the table's own order. Every text is a pupil's, given as plain
// display text only: no tooltip or other role that Qt would read as markup.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <QElapsedTimer>

#include <cstdint>
#include <memory>
#include <string>

#include "class_table.h"
#include "folder_reader.h"
#include "results_folder.h"

namespace crossword {

class ClassTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Starts the folder's first reading.
    explicit ClassTableModel(const QString& folder, QObject* parent = nullptr);

    // Has the folder read again, unless a reading is under way: then once
    // more after it. The view is told only when a line changed.
    void RereadSoon();
    // Until every reading asked for has come in (tests, benchmarks).
    void AwaitReadings();
    // The folder has been read at least once.
    bool HasRead() const { return taken_ > 0; }
    // How long the oldest reading not yet in has taken; 0 when none is under way.
    qint64 WaitingMs() const;
    const FolderReading& LastReading() const { return reading_; }
    const ClassTable& table() const { return table_; }
    const std::string& FolderPath() const { return path_; }
    // Only one crossword's lines (a CrosswordChoice's Id), or all.
    void SetFilter(std::optional<std::string> crosswordId);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // A reading has come in and been shown.
    void readingTaken(const crossword::FolderReading& reading);

private:
    void Take(const std::shared_ptr<FolderResult>& result);
    void Ask();

    ClassTable table_;
    std::string path_;
    FolderReader* reader_;
    FolderReading reading_;
    std::uint64_t asked_ = 0, taken_ = 0;
    bool again_ = false;
    QElapsedTimer waiting_;  // since the oldest reading not yet in was asked for
};

}  // namespace crossword
