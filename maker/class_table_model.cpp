/*
 * Feeds the table view from a folder that is read on request. A request goes to the reader, whose
 * answer arrives as a signal; its changes are then applied to the table and readingTaken is sent.
 * Two counters, readings asked for and readings taken, tell whether one is still due, and the
 * waiting clock and the merging of requests rest on them. Changes and sorting move the persistent
 * indexes with their lines, while a new filter resets the model.
 */
#include "class_table_model.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>

#include <string>
#include <unordered_map>
#include <vector>

namespace crossword {

namespace {

// These columns are aligned right, so that the digits of their numbers stand under each other.
bool IsNumberColumn(ClassColumn column) {
    return column == ClassColumn::Minutes || column == ClassColumn::RowsSolved ||
           column == ClassColumn::Hints;
}

}  // namespace

ClassTableModel::ClassTableModel(const QString& folder, QObject* parent)
    : QAbstractTableModel(parent),
      path_(QFile::encodeName(folder).toStdString()),
      reader_(new FolderReader(path_, this)) {
    table_.SortBy(ClassColumn::Started, SortOrder::Ascending);
    // Connected before the first request, so that its answer cannot be missed.
    connect(reader_, &FolderReader::read, this, &ClassTableModel::Take);
    Ask();
}

void ClassTableModel::Ask() {
    // The clock starts only if no reading was due: a further request must not hide how long the
    // folder has been silent.
    if (asked_ == taken_) waiting_.start();
    ++asked_;
    reader_->Request();
}

void ClassTableModel::RereadSoon() {
    // Requests made while a reading is due merge into one. With 5 asked and 4 taken, three calls
    // just set again_; when the fifth is taken, Take asks for a sixth, once.
    if (asked_ > taken_) {
        again_ = true;
        return;
    }
    Ask();
}

void ClassTableModel::AwaitReadings() {
    // With no reading due, the loop below might have no signal to end it.
    if (taken_ == asked_) return;
    QEventLoop loop;
    connect(this, &ClassTableModel::readingTaken, &loop, [this, &loop] {
        if (taken_ == asked_) loop.quit();
    });
    loop.exec();
}

qint64 ClassTableModel::WaitingMs() const { return asked_ > taken_ ? waiting_.elapsed() : 0; }

void ClassTableModel::Take(const std::shared_ptr<FolderResult>& result) {
    ++taken_;
    // Another reading is still due, so its wait is counted from this answer.
    if (asked_ > taken_) waiting_.start();
    reading_ = result->Reading;
    FolderChanges& changes = result->Changes;
    if (!changes.Empty()) {
        // The view keeps its place, and the selection and the current cell
        // stay on their lines (by file); those of lines gone go.
        emit layoutAboutToBeChanged();
        const QModelIndexList before = persistentIndexList();
        std::vector<std::string> files;
        for (const QModelIndex& index : before)
            files.push_back(table_.Shown()[static_cast<std::size_t>(index.row())]->FileName);
        // Lines are found again by file name, noted beforehand, because applying the changes can
        // remove lines and a pointer to one would then dangle.
        ResultsFolder::Apply(std::move(changes), table_);
        std::unordered_map<std::string, int> rows;
        const auto& shown = table_.Shown();
        if (!before.empty())
            for (std::size_t r = 0; r < shown.size(); ++r) rows[shown[r]->FileName] = static_cast<int>(r);
        for (qsizetype i = 0; i < before.size(); ++i) {
            const auto row = rows.find(files[static_cast<std::size_t>(i)]);
            changePersistentIndex(before[i],
                                  row == rows.end() ? QModelIndex() : index(row->second, before[i].column()));
        }
        emit layoutChanged();
    }
    // Sent even when nothing changed, and after layoutChanged, because a listener may reset the
    // model through SetFilter, as the window does when its crossword has no lines left.
    emit readingTaken(reading_);
    if (again_ && taken_ == asked_) {
        again_ = false;
        Ask();
    }
}

void ClassTableModel::SetFilter(std::optional<std::string> crosswordId) {
    // A reset makes the view drop its selection and current cell, so it is spared when the filter
    // stays the same.
    if (crosswordId == table_.Filter()) return;
    beginResetModel();
    table_.FilterBy(std::move(crosswordId));
    endResetModel();
}

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    // A table has no children: any valid parent gets 0 rows, as Qt expects of a flat model.
    return parent.isValid() ? 0 : static_cast<int>(table_.Shown().size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ClassColumnCount;
}

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ClassColumnCount) return {};
    const ClassLine& line = *table_.Shown()[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<ClassColumn>(index.column());
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(line.Shown[static_cast<std::size_t>(index.column())]);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (IsNumberColumn(column) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::ForegroundRole:
            // An unread file in the colour of text that is there but not in play.
            if (!line.Record) return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
            return {};
        default:
            return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row numbers count from 1 by place on the screen; they do not move with the lines when
    // sorted.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= ClassColumnCount) return {};
    return QString::fromStdString(ColumnTitle(static_cast<ClassColumn>(section)));
}

void ClassTableModel::sort(int column, Qt::SortOrder order) {
    // Qt's views can pass -1 for "no sort column"; the order then stays as it is.
    if (column < 0 || column >= ClassColumnCount) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The selection and the current cell follow their lines.
    const QModelIndexList before = persistentIndexList();
    std::vector<const ClassLine*> lines;
    for (const QModelIndex& index : before)
        lines.push_back(table_.Shown()[static_cast<std::size_t>(index.row())]);
    table_.SortBy(static_cast<ClassColumn>(column),
                  order == Qt::AscendingOrder ? SortOrder::Ascending : SortOrder::Descending);
    // Pointers serve as keys here, since sorting reorders the lines without removing any. at()
    // depends on that: it throws for a line that is no longer shown.
    std::unordered_map<const ClassLine*, int> rows;
    const auto& shown = table_.Shown();
    for (std::size_t r = 0; r < shown.size(); ++r) rows[shown[r]] = static_cast<int>(r);
    for (qsizetype i = 0; i < before.size(); ++i)
        changePersistentIndex(before[i],
                              index(rows.at(lines[static_cast<std::size_t>(i)]), before[i].column()));
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace crossword
