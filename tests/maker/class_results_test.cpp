// «Результаты класса» on the offscreen platform: the table of a results
// folder as the teacher sees it, filling as records arrive, sorted by a
// click on a heading, filtered by crossword, and saved and printed.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "class_results_window.h"
#include "class_table_model.h"
#include "maker_driver.h"
#include "maker_window.h"
#include "result_record.h"
#include "results_watcher.h"

namespace crossword {
namespace {

using testing::FileBytes;
using testing::OnNextModal;
using testing::WriteFile;

// Both have the form of a real hash, 64 lowercase hex digits, and differ so that the records made
// with them belong to two different crosswords.
const std::string PlantsHash(64, 'a');
const std::string MapHash(64, 'b');

// Builds the text of a record whose first rows are solved one minute apart. With solved at 3 the
// rows get 60, 120 and 180 seconds and the attempt lasts 180, so the last solution falls at its
// very end. The argument must stay within 0 to 4, because the record has four rows and the loop
// indexes them without a check.
std::string Record(const std::string& pupil, const std::string& klass, int solved,
                   const std::string& title = "Растения", const std::string& hash = PlantsHash) {
    ResultRecord r;
    r.Pupil = pupil;
    r.Class = klass;
    r.Computer = "lab-01";
    r.Login = "pupil";
    r.CrosswordTitle = title;
    r.CrosswordSha256 = hash;
    r.StartedAt = 1798877700;
    r.Seconds = 60 * solved;
    r.Rows.resize(4);
    for (int i = 0; i < solved; ++i) r.Rows[static_cast<std::size_t>(i)].SolvedAfterSeconds = 60 * (i + 1);
    // Only a full board gets an ending and an end time, here 240 seconds after the start. Fewer
    // solved rows keep the defaults of ResultRecord, which the table shows as «не окончен».
    if (solved == 4) {
        r.Ending = AttemptEnding::Solved;
        r.EndedAt = r.StartedAt + r.Seconds;
    }
    return RecordText(r);
}

// The files are written before the window is made, and AwaitReadings comes last, so a test starts
// with all four lines in the table. Three are readable records; the fourth is not a record, and
// both its name and its content look like markup.
struct ResultsFixture {
    ResultsFixture() {
        Put("anna.crossword-result", Record("Иванова Анна", "5Б", 4));
        Put("boris.crossword-result", Record("Петров Борис", "5А", 1));
        Put("timur.crossword-result", Record("Алиев Тимур", "5Б", 2, "<b>Материки</b>", MapHash));
        Put("<i>broken<i>.crossword-result", "<b>не запись</b>");
        window = std::make_unique<ClassResultsWindow>(dir.path());
        // The unique_ptr owns the window, so closing it must not delete it too.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        window->AwaitReadings();
    }
    void Put(const QString& name, const std::string& bytes) const { WriteFile(dir.filePath(name), bytes); }

    // The row is a position in the model's present order, so it means another line after a sort, a
    // filter or a reread.
    QVariant Data(int row, ClassColumn column, int role = Qt::DisplayRole) const {
        const auto& model = window->model();
        return model.data(model.index(row, static_cast<int>(column)), role);
    }
    // Collects one column from top to bottom, which lets a test check the order and the content of
    // the lines in one comparison.
    QStringList Column(ClassColumn column) const {
        QStringList texts;
        for (int r = 0; r < window->model().rowCount(); ++r) texts << Data(r, column).toString();
        return texts;
    }

    // Declared before the window so that it is destroyed after it: the folder is removed only once
    // nothing shows it any more.
    QTemporaryDir dir;
    std::unique_ptr<ClassResultsWindow> window;
};

TEST(ClassResults, ShowsEachRecordAndUnreadFileAsPlainText) {
    ResultsFixture f;
    ASSERT_EQ(f.window->model().rowCount(), 4);
    // By the start (all the same), then by the pupil; the unread file last.
    EXPECT_EQ(f.Column(ClassColumn::Pupil),
              (QStringList{"Алиев Тимур", "Иванова Анна", "Петров Борис", "<i>broken<i>.crossword-result"}));
    EXPECT_EQ(f.Column(ClassColumn::Crossword)[0], "<b>Материки</b>");
    // The unread file still takes up a line, with an empty cell here and its state in the Finished
    // column.
    EXPECT_EQ(f.Column(ClassColumn::RowsSolved), (QStringList{"2 из 4", "4 из 4", "1 из 4", ""}));
    EXPECT_EQ(f.Column(ClassColumn::Finished),
              (QStringList{"не окончен", "решён", "не окончен", "не прочитан"}));
    // Nothing that Qt reads as markup: no tooltips, and the sum as plain text.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < ClassColumnCount; ++c)
            EXPECT_FALSE(f.Data(r, static_cast<ClassColumn>(c), Qt::ToolTipRole).isValid());
    auto* summary = f.window->findChild<QLabel*>(QStringLiteral("ClassSummary"));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->textFormat(), Qt::PlainText);
    // The average covers solved attempts only. Anna's 240 seconds give 4,0 minutes; counting the
    // unfinished 60 and 120 seconds as well would give about 2,3.
    EXPECT_EQ(summary->text(),
              "Попыток: 3, учеников: 3, решили: 1, подсказок: 0, в среднем на решение: 4,0 мин; "
              "не прочитано файлов: 1");
    EXPECT_EQ(f.window->model().headerData(0, Qt::Horizontal).toString(), "Ученик");
}

TEST(ClassResults, FillsAsRecordsArriveChangeAndGo) {
    ResultsFixture f;
    // As the game writes a record: a hidden file, renamed into its place.
    f.Put(".vera.tmp", Record("Смирнова Вера", "5А", 0));
    ASSERT_TRUE(QFile::rename(f.dir.filePath(".vera.tmp"), f.dir.filePath("vera.crossword-result")));
    // Nothing asks for a reread here: the wait runs the event loop until the watcher notices the
    // file itself. Two poll intervals leave room for a change that just misses one poll.
    QTRY_COMPARE_WITH_TIMEOUT(f.window->model().rowCount(), 5, 2 * ResultsWatcher::PollIntervalMs);
    EXPECT_TRUE(f.Column(ClassColumn::Pupil).contains("Смирнова Вера"));

    f.Put(".boris.tmp", Record("Петров Борис", "5А", 3));
    // QFile::rename does not overwrite an existing file, so the old record has to go first.
    ASSERT_TRUE(QFile::remove(f.dir.filePath("boris.crossword-result")));
    ASSERT_TRUE(QFile::rename(f.dir.filePath(".boris.tmp"), f.dir.filePath("boris.crossword-result")));
    // The row count is 5 both before and after this replacement, so the wait is for the new
    // content: Boris goes from one solved row to three.
    QTRY_VERIFY_WITH_TIMEOUT(f.Column(ClassColumn::RowsSolved).contains("3 из 4"),
                             2 * ResultsWatcher::PollIntervalMs);

    ASSERT_TRUE(QFile::remove(f.dir.filePath("anna.crossword-result")));
    QTRY_COMPARE_WITH_TIMEOUT(f.window->model().rowCount(), 4, 2 * ResultsWatcher::PollIntervalMs);
    EXPECT_FALSE(f.Column(ClassColumn::Pupil).contains("Иванова Анна"));
}

// While the teacher looks further down a long table, lines arrive and go
// above: the view stays where it was, on the same lines.
TEST(ClassResults, KeepsItsPlaceAndSelectionAsLinesArriveAndGo) {
    ResultsFixture f;
    // The padded number gives the names p00 to p59, and i % 5 keeps the solved rows within the 0
    // to 4 that Record accepts.
    for (int i = 0; i < 60; ++i)
        f.Put(QStringLiteral("p%1.crossword-result").arg(i, 2, 10, QLatin1Char('0')),
              Record("Ученик Номер", "5А", i % 5));
    // The row count is checked straight afterwards without a wait, so this test relies on Reread
    // having taken in the new files when it returns. The 60 files join the fixture's 4.
    f.window->Reread();
    QTableView* view = f.window->view();
    ASSERT_EQ(f.window->model().rowCount(), 64);
    view->sortByColumn(static_cast<int>(ClassColumn::Pupil),
                       Qt::DescendingOrder);  // Я..А: «Алиев» near the end
    // The row is looked up by name after the sort. In descending order the 60 pupils named
    // «Ученик» come first, then «Петров», «Иванова» and «Алиев», so this is row 62 of 64.
    const int alievRow = static_cast<int>(f.Column(ClassColumn::Pupil).indexOf("Алиев Тимур"));
    view->selectRow(alievRow);
    view->scrollTo(view->model()->index(alievRow, 0), QAbstractItemView::PositionAtTop);
    // Lets the view finish its layout and scrolling, so that indexAt answers for what is really on
    // show. So near the end of the table the selected line may not reach the top, hence the top
    // line is asked for rather than assumed.
    QApplication::processEvents();
    const QModelIndex top = view->indexAt(QPoint(2, 2));

    // «Яковлев» sorts first, above everything in sight; «Петров» goes.
    f.Put("yakov.crossword-result", Record("Яковлев Ян", "5А", 1));
    // One line arrives above «Алиев» and one above it goes, so the count stays 64.
    ASSERT_TRUE(QFile::remove(f.dir.filePath("boris.crossword-result")));
    f.window->Reread();
    QApplication::processEvents();
    EXPECT_EQ(f.window->model().rowCount(), 64);
    // The header keeps its own count of sections, which would drift from the model if rows were
    // added or removed without the view being told.
    EXPECT_EQ(view->verticalHeader()->count(), 64);
    const QModelIndex current = view->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(f.Data(current.row(), ClassColumn::Pupil).toString(), "Алиев Тимур");
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1);
    // A QModelIndex taken before the reread is not kept up to date, so only its stored row number
    // is used here.
    EXPECT_EQ(view->indexAt(QPoint(2, 2)).row(), top.row());  // the same place, not the top of the table
    // Guards the check before it: in a table that had not scrolled, the top row would be 0 in
    // either case and the comparison would prove nothing.
    EXPECT_NE(top.row(), 0);
}

TEST(ClassResults, SortsByTheColumnClickedAndKeepsTheSelectedLine) {
    ResultsFixture f;
    QTableView* view = f.window->view();
    // Row 1 holds this pupil because the table opens with equal start times and therefore in the
    // order of names.
    view->selectRow(1);  // Иванова Анна
    QHeaderView* header = view->horizontalHeader();
    const int classSection = static_cast<int>(ClassColumn::Class);
    // The section's position is in viewport coordinates, so the click is sent to the header's
    // viewport; the 5 pixels put it inside the section.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(classSection) + 5, header->height() / 2));
    // Whichever way the first click sorts, the second sorts the other way.
    const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
    const QStringList byClass{"Петров Борис", "Алиев Тимур", "Иванова Анна"};
    // The descending order is not the ascending one reversed. The two pupils of 5Б tie, and Алиев
    // stays ahead of Иванова in both directions; only Петров of 5А changes ends.
    QStringList expected = ascending ? byClass : QStringList{"Алиев Тимур", "Иванова Анна", "Петров Борис"};
    EXPECT_EQ(f.Column(ClassColumn::Pupil).mid(0, 3), expected);
    // The current line is checked by name because its row moves: Иванова is on row 2 when
    // ascending and on row 1 when descending.
    EXPECT_EQ(f.Data(view->currentIndex().row(), ClassColumn::Pupil).toString(), "Иванова Анна");
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(classSection) + 5, header->height() / 2));
    expected = !ascending ? byClass : QStringList{"Алиев Тимур", "Иванова Анна", "Петров Борис"};
    EXPECT_EQ(f.Column(ClassColumn::Pupil).mid(0, 3), expected);
    // The unread file is left out of the three-line comparisons and checked here: it stays at the
    // end even after the direction has turned.
    EXPECT_EQ(f.Column(ClassColumn::Pupil).last(), "<i>broken<i>.crossword-result");
}

TEST(ClassResults, ShowsOneCrosswordOrAll) {
    ResultsFixture f;
    QComboBox* choice = f.window->crosswordChoice();
    // One entry for all and one for each of the two crosswords. The unread file belongs to none,
    // so it adds no entry and is in no count.
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(0), "все");
    EXPECT_EQ(choice->itemText(1), "<b>Материки</b> (1)");
    EXPECT_EQ(choice->itemText(2), "Растения (2)");
    choice->setCurrentIndex(2);
    // Setting the index from code does not make a QComboBox send activated, which is kept for a
    // user's choice, so the test sends it itself.
    emit choice->activated(2);
    EXPECT_EQ(f.Column(ClassColumn::Pupil), (QStringList{"Иванова Анна", "Петров Борис"}));
    EXPECT_TRUE(f.window->SummaryLine().startsWith("Попыток: 2,"));
    // A new record of another crossword leaves the filter as it is, and counts in the choice.
    f.Put("vera.crossword-result", Record("Смирнова Вера", "5А", 1, "<b>Материки</b>", MapHash));
    f.window->Reread();
    // The new record belongs to the crossword filtered out, so the table keeps its 2 lines while
    // that crossword's count in the choice goes from 1 to 2.
    EXPECT_EQ(f.window->model().rowCount(), 2);
    EXPECT_EQ(choice->currentIndex(), 2);
    EXPECT_EQ(choice->itemText(1), "<b>Материки</b> (2)");
    f.window->ShowCrossword(std::nullopt);
    // Without a filter the unread file is back too: four records and that file make 5 lines.
    EXPECT_EQ(f.window->model().rowCount(), 5);
    EXPECT_EQ(choice->currentIndex(), 0);
}

TEST(ClassResults, SavesTheTableAndTheReportAndPrintsIt) {
    ResultsFixture f;
    QTemporaryDir out;
    // «Сохранить таблицу…»: the file dialog, then the CSV.
    const QString csv = out.filePath(QStringLiteral("class.csv"));
    // The handler is set up before the action is triggered, because the dialog then runs its own
    // event loop and trigger does not return until it closes. The field is looked up by the object
    // name used in Qt's own file dialog, which a native dialog would not have.
    OnNextModal<QFileDialog>(f.window.get(), [&](QFileDialog& dialog) {
        // Typed into the name's field, as a teacher would.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return false;
        name->setText(csv);
        // Called by name through the meta-object, since accept is protected in QFileDialog.
        QMetaObject::invokeMethod(&dialog, "accept");
        return true;
    });
    f.window->saveCsvAction->trigger();
    EXPECT_EQ(f.window->statusBar()->currentMessage(), "Таблица записана в «class.csv».");
    const std::string bytes = FileBytes(csv);
    // The file opens with the UTF-8 byte order mark, by which spreadsheet programs tell the
    // encoding; without it Cyrillic may be read in a legacy code page.
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBFУченик;Класс;")) << bytes.substr(0, 40);
    // The leading line break shows that lines end in CR LF and that Алиев starts one. The title is
    // written with its angle brackets as they are, for CSV has no markup to escape.
    EXPECT_NE(bytes.find("\r\nАлиев Тимур;5Б;lab-01;pupil;<b>Материки</b>;"), std::string::npos) << bytes;

    // WritePdf returns an empty optional on success and a problem otherwise, hence ASSERT_FALSE
    // here and has_value for the folder that does not exist.
    ASSERT_FALSE(f.window->WritePdf(out.filePath(QStringLiteral("class.pdf"))));
    EXPECT_TRUE(FileBytes(out.filePath(QStringLiteral("class.pdf"))).starts_with("%PDF-"));
    EXPECT_TRUE(f.window->WritePdf(out.filePath(QStringLiteral("no/such/folder.pdf"))).has_value());

    const QString printed = out.filePath(QStringLiteral("printed.pdf"));
    // Stands in for the printer dialog: it directs the printer to a PDF file and returns true to
    // let Print go on, so the result can be checked by its first bytes.
    f.window->choosePrinter = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    f.window->Print();
    EXPECT_TRUE(FileBytes(printed).starts_with("%PDF-"));
}

TEST(ClassResults, TheMakersFileMenuOpensThem) {
    QTemporaryDir dir;
    MakerWindow maker;
    const auto actions = maker.menuBar()->actions().first()->menu()->actions();
    EXPECT_TRUE(actions.contains(maker.resultsAction));
    EXPECT_EQ(maker.resultsAction->text(), "&Результаты класса…");
    OnNextModal<QFileDialog>(&maker, [&](QFileDialog& dialog) {
        dialog.setDirectory(dir.path());
        QMetaObject::invokeMethod(&dialog, "accept");
        return true;
    });
    maker.resultsAction->trigger();
    // The results window is found as a child of the maker, so it goes when the maker does, yet
    // isWindow shows it to be a window of its own and not a part embedded in it.
    auto* results = maker.findChild<ClassResultsWindow*>();
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->isWindow());
    EXPECT_TRUE(results->windowTitle().startsWith("Результаты класса — "));
    // The model keeps its folder as bytes in the file system's encoding, so the expected path is
    // made absolute and encoded before they are compared.
    EXPECT_EQ(results->model().FolderPath(),
              QFile::encodeName(QFileInfo(dir.path()).absoluteFilePath()).toStdString());
}

}  // namespace
}  // namespace crossword
