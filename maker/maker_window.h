// The crossword maker's window: the form on the left, the crossword as the
// pupil will see it on the right. An ordinary desktop window: it switches
// no display and stays above nothing. It holds the document, turns what the
// teacher does into edits of it and shows it again after each.
#pragma once

#include <QDeadlineTimer>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "file_stamp.h"
#include "maker_document.h"
#include "play_process.h"
#include "recovery_store.h"
#include "worksheet_painter.h"

class QAction;
class QCheckBox;
class QDockWidget;
class QLabel;
class QPrinter;
class QPushButton;
class QSplitter;
class QTimer;

namespace crossword {

class MakerFormView;
class MakerPreview;
class TopicPanel;
class WordSource;

class MakerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MakerWindow(QWidget* parent = nullptr);
    ~MakerWindow() override;

    // Opens a crossword file in place of the document, unsaved changes or
    // not; a file that cannot be read says so in a message. True when opened.
    bool OpenFile(const QString& path);
    // A new, empty crossword, to be saved as `path` (none: asked on saving).
    void StartNew(const QString& path = {});
    // Writes the document to the file; a failure says so in a message.
    bool SaveTo(const QString& path);
    // Writes the worksheet and its answer key as a PDF; why it could not, or nothing.
    std::optional<QString> WritePdf(const QString& path);
    // Writes the crossword as one web page that plays offline; likewise.
    std::optional<QString> WriteWebPage(const QString& path);

    // Unsaved work is copied this long after the change that made it so.
    static constexpr int RecoveryCopyDelayMs = 2000;
    // The work of a maker that has gone, in place of the document: unsaved,
    // its copy kept in `orphan`'s slot until it is saved or thrown away.
    void RestoreRecoveryCopy(RecoverySlot::Orphan orphan);
    // Copies unsaved work now, or removes the copy where nothing is unsaved.
    void WriteRecoveryCopyNow();
    // Nothing typed, no file: a window a restored crossword may take.
    bool HoldsNothing() const { return path_.isEmpty() && Untouched() && !Unsaved(); }
    // Holds nothing, or the copy's own file with no change of its own.
    bool CanTake(const RecoveryCopy& copy) const;
    // A logout or kill: the unsaved work copied, the game ended (the
    // display restored); nothing asked. The window then only waits to go.
    void EndNow();
    // Whether the file changed or went on disk since it was read or saved,
    // and what to do about it (reload, ask, or say so). Done as the window
    // is activated; only once for each change.
    void CheckFileOnDisk();

    bool Save();         // to its file, or as a new one
    bool SaveAs();       // asks for the file
    void Play();         // only while the crossword has no mistakes
    void PlayOnBoard();  // the same with the letter pad, as at an interactive whiteboard
    // Likewise; the print dialog offers these pages first. The copies it
    // sets are the pupils' sheets; the answer key goes once, after them.
    void Print(WorksheetPages pages = WorksheetPages::Worksheet);
    void Undo();
    void Redo();
    // The topic's word list: opened from a file (any encoding a list comes
    // in), and the keyword's rows filled from it; a failure says so in a message.
    bool OpenTopicListFile(const QString& path);
    void FillFromTopics();
    // A menu of the keywords the list can carry: one chosen is typed and its rows filled.
    void SuggestKeywords();
    // Where keywords are sought besides the list: by default the system's
    // Russian dictionary, read when first asked for.
    void SetDictionary(std::shared_ptr<const WordSource> dictionary);
    // The last menu of suggested keywords, while it is open.
    QMenu* suggestionsMenu() const { return lastSuggestions_; }

    const MakerDocument& document() const { return document_; }
    // The mistakes shown: none on a form not yet touched.
    const std::vector<MakerError>& errors() const { return errors_; }
    // The warnings shown, which never keep the crossword from being played.
    const std::vector<MakerWarning>& warnings() const { return warnings_; }
    bool Playable() const;
    bool Playing() const;
    const QString& FilePath() const { return path_; }
    MakerFormView& form() const { return *form_; }
    MakerPreview& preview() const { return *preview_; }
    TopicPanel& topics() const { return *topics_; }

    // How Print finds its printer and the pages: by default the print dialog
    // (tests print to a PDF). The printer's copy count is the pupils' sheets.
    std::function<bool(QPrinter&, WorksheetPages&)> choosePrinter;
    // The program that plays: by default this one.
    void SetPlayProgram(const QString& program);

    QAction* undoAction;
    QAction* redoAction;
    QAction* playAction;
    QAction* playOnBoardAction;
    QAction* printAction;
    QAction* pdfAction;
    QAction* topicsAction = nullptr;  // shows and hides the panel «Слова темы»
    QAction* fillAction = nullptr;
    QAction* suggestAction = nullptr;
    QAction* webPageAction;  // only where this build writes web pages
    QAction* resultsAction;  // «Результаты класса…»: a results folder's live table
    // Opens the live table of a results folder in a window of its own.
    void OpenClassResults(const QString& folder);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Undo a window manager's move or resize just after a game (KeepPlace).
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    QWidget* CreatePreviewPane();
    void CreateTopicPanel();
    void ShowTopics();
    void OpenTopicList();
    void SayListCut();
    // Shows the document after a fill and what the fill did; its rows show
    // their mistakes at once.
    void ShowFill(const TopicFill& fill);
    void ConnectForm();

    // Applies an edit of the document and shows the result.
    template <class Edit>
    void EditDocument(Edit edit) {
        edit(document_);
        Refresh();
    }
    // Shows the document again; returns the field whose text changed, if any.
    QWidget* Refresh();
    void UpdateTitle();
    void ShowVerdict();
    void CurrentRowChanged(int row);
    void MarkKeyLetterAtCursor();

    // Reads the file's text as the document is read (any encoding).
    void ReadDocument(const std::string& bytes);
    void RememberDisk(const std::string& bytes);
    enum class DiskChange { None, Changed, Removed };
    DiskChange FileOnDisk(std::optional<std::string>* bytes = nullptr);
    // Asked before a save over a file changed on disk: true to write it.
    enum class OverwriteAnswer { Overwrite, SaveAs, Cancel };
    OverwriteAnswer AskToOverwrite(DiskChange change);
    void ReloadFromDisk(const std::string& bytes);
    void KeepRecoveryCopy();
    void RemoveRecoveryCopy();

    bool MaybeSave();
    void NewFile();
    void OpenWithDialog();
    void SavePdfWithDialog();
    void SaveWebPageWithDialog();
    void OpenClassResultsWithDialog();
    void StartGame(PlayProcess::Pad pad);
    void PlayEnded(const QString& problem);
    void AddRecentFile(const QString& path);
    void FillRecentMenu();
    void RestoreSettings();
    void SaveSettings() const;
    QString DocumentName() const;
    // The crossword in a sentence: by its title (CrosswordName), else by its
    // file's name without the extension; empty for a new one without a title.
    QString CrosswordName() const;
    bool Unsaved() const { return document_.Modified() || differsFromDisk_; }
    // Nothing typed yet into a new crossword: no list of mistakes to show.
    bool Untouched() const;

    // The errors shown in red: of the rows the teacher has typed in and
    // left, and all of them once the crossword is saved.
    std::vector<MakerError> ShownErrors() const;
    void ShowAllErrors();
    // Whether it can be played and printed; if not, every mistake is shown and the status bar says so.
    bool ReadyOrShowWhyNot();
    // A document opened, restored or read again has every row with an answer
    // left; a new one none.
    void TakeRowsAsLeft(bool left);
    void RowTyped(int row);
    void MoveRowMarks(int row, int delta);

    MakerDocument document_;
    const std::string newFileText_ = MakerDocument().FileText();
    QString path_;
    // The document is not what its file holds, though no edit made it so: it
    // was read from another encoding than UTF-8, restored from a recovery
    // copy, or its file has gone from the disk.
    bool differsFromDisk_ = false;
    std::vector<MakerError> errors_;
    std::vector<MakerError> shownErrors_;
    std::array<bool, RowCount> rowsTyped_{};
    std::array<bool, RowCount> rowsLeft_{};
    bool allErrorsShown_ = false;
    int currentRow_ = 0;
    std::vector<MakerWarning> warnings_;

    MakerFormView* form_;
    MakerPreview* preview_;
    TopicPanel* topics_ = nullptr;
    QDockWidget* topicsDock_ = nullptr;
    bool topicsDockOffered_ = false;  // shown once by itself, for a list the crossword has
    std::shared_ptr<const WordSource> dictionary_;
    bool dictionarySought_ = false;  // the system's dictionary read, or found missing
    QPointer<QMenu> lastSuggestions_;
    QSplitter* splitter_ = nullptr;
    QLabel* verdict_ = nullptr;
    QCheckBox* answersShown_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    PlayProcess* play_;
    QPointer<QWidget> focusBeforePlay_;
    QRect geometryBeforePlay_;
    // A window manager that moved the window into the game's smaller screen
    // may do so only once the screen is back (IceWM): until this deadline
    // the window goes back to its place before the game, a few times at most.
    void KeepPlace();
    QDeadlineTimer keepPlaceUntil_;
    int placeCorrections_ = 0;

    // The file as it was last read or written: when the disk no longer
    // has it so, someone else has changed it.
    FileStamp diskStamp_;
    std::string diskBytes_;
    FileStamp noticedStamp_;  // the last change on disk told or asked about
    bool checkingDisk_ = false;
    std::unique_ptr<RecoverySlot> recovery_;
    QTimer* recoveryTimer_;
    bool ending_ = false;
    bool splitterPlaced_ = false;  // by the settings, or at the first show

    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* markKeyAction_ = nullptr;
    QAction* fixLettersAction_ = nullptr;
    QAction* rowUpAction_ = nullptr;
    QAction* rowDownAction_ = nullptr;
    QAction* clearRowAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};

}  // namespace crossword
