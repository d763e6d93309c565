#include "Unit1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "Unit2.h"
#include "cell_edit.h"
#include "credit.h"
#include "design_colours.h"
#include "design_font_config.h"
#include "design_fonts.h"
#include "embossed_label.h"
#include "full_screen_keeper.h"
#include "letter_pad.h"
#include "name_screen.h"
#include "pictures.h"
#include "qt_text.h"
#include "text_fit.h"

namespace crossword {

namespace {

// Around the form, where the monitor shows beyond it.
const QColor MarginColour(0x20, 0x20, 0x20);

QLabel* NewLabel(QWidget* parent, const QString& text, const QFont& font, QRect geometry,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);  // texts come from files: never markup
    label->setText(text);
    label->setFont(font);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

void Colour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// A key pressed with Alt, or with Meta (Super, the Windows key), is a menu or
// desktop shortcut and types nothing. AltGr is no such key: it types
// characters on many layouts, and Qt reports it as a group switch.
bool ShortcutKey(const QKeyEvent& event) {
    return event.modifiers().testAnyFlags(Qt::AltModifier | Qt::MetaModifier);
}

// The character a key press produces, or 0 for keys that produce none (the
// arrows, Shift, Tab, Delete): those keep the edit control's own behaviour.
char32_t TypedCharacter(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab || event.key() == Qt::Key_Delete)
        return 0;
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const char32_t c = text.at(0).isHighSurrogate() && text.size() > 1
                           ? QChar::surrogateToUcs4(text.at(0), text.at(1))
                           : text.at(0).unicode();
    return c == 0x7F ? 0 : c;
}

// What a screen reader says of a cell: its place on the board.
QString CellAccessibleName(const CellPlace& place, bool keyColumn) {
    QString name = QStringLiteral("строка %1, клетка %2").arg(place.Row).arg(place.Index);
    if (keyColumn) name += QStringLiteral(", ключевой столбец");
    return name;
}

}  // namespace

TForm1::TForm1(const MonitorGeometry& monitor, const Puzzle& puzzle,
               std::optional<std::u32string_view> credit, FormSize formSize)
    : monitor_(monitor), formSize_(formSize), puzzle_(&puzzle), credit_(credit) {
    CreateDesignedControls();
    FormCreate();
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::ShowPuzzle(const Puzzle& puzzle, std::optional<std::u32string_view> credit) {
    FormDestroy();
    puzzle_ = &puzzle;
    credit_ = credit;
    FormCreate();
    ShowPictures();
}

// The window as designed; FormCreate then adapts it to the screen and the crossword.
void TForm1::CreateDesignedControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The form's caption is never drawn (there is no caption bar): the title
    // is what a taskbar shows, the program's name as the menu shows it.
    setWindowTitle(QStringLiteral("Кроссворд «Зелмарит»"));
    // The form proper; the window around it covers the monitor.
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    // Not QIcon(path), which would load every image-format plugin to find the decoder.
    setWindowIcon(QIcon(QPixmap::fromImage(BuiltInPicture(QStringLiteral(":/pictures/icon.png")))));
    ClientArea->resize(1020, 716);

    // Shape1 (the white field with its black outline) and Image2 (the
    // background picture) lie below every control and are painted by the
    // window; the picture is taken when it is first painted, so that its
    // decoding (StartupPreload) goes on while the controls are made.

    Label1 = new EmbossedLabel(ClientArea);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(QString::fromUtf8(CreditLine));
    Label1->setFont(CreditFont());
    Label1->move(656, 122);
    Label1->adjustSize();
    Label1->setEnabled(false);

    Label2 = NewLabel(ClientArea, QStringLiteral("заголовок"), TitleFont(), {64, 60, TitleWidth, 43});
    Colour(Label2, DesignMaroon());

    const QFont numberFont = Arial(19);
    for (int r = 1; r <= RowCount; ++r)
        c[r - 1] = NewLabel(ClientArea, QStringLiteral("%1.").arg(r), numberFont,
                            {140, DesignNumberLabelTop(r), 32, 22}, Qt::AlignRight | Qt::AlignTop);

    const QPixmap thumbsUp = QPixmap::fromImage(BuiltInPicture(QStringLiteral(":/pictures/thumbsup.gif")));
    for (int r = 1; r <= RowCount; ++r) {
        v[r - 1] = new QLabel(ClientArea);
        v[r - 1]->setPixmap(thumbsUp);
        v[r - 1]->setGeometry(DesignPictureLeft, DesignPictureTop(r), thumbsUp.width(), thumbsUp.height());
        v[r - 1]->setAccessibleName(QStringLiteral("строка %1 решена").arg(r));  // shown only then
        v[r - 1]->hide();
    }

    const QFont clueFont = ClueLineFont();
    auto clueLine = [&](int r) {
        Lbl[r - 1] = NewLabel(ClientArea, QStringLiteral("текст%1\nпродолж").arg(r), clueFont,
                              {72, ClueLineTop(r), ClueLineWidth, ClueLineHeight});
        Lbl[r - 1]->setWordWrap(true);
    };
    clueLine(1);
    Label3 = NewLabel(ClientArea, QStringLiteral("по горизонтали"), TimesBoldItalic(21), {72, 480, 850, 25});
    Label3->setWordWrap(true);
    Colour(Label3, DesignMaroon());
    for (int r = 2; r <= RowCount; ++r) clueLine(r);

    const QFont buttonFont = Arial(16);
    Button1 = new QPushButton(QStringLiteral("подсказка"), ClientArea);
    Button2 = new QPushButton(QStringLiteral("закрыть"), ClientArea);
    for (auto [button, left] : {std::pair{Button1, 632}, std::pair{Button2, 856}}) {
        button->setFont(buttonFont);
        button->setGeometry(left, 576, 99, 25);
        button->setAutoDefault(true);  // Enter on a focused button clicks it
        button->installEventFilter(this);
    }
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    for (int r = 1; r <= RowCount; ++r) {
        c[r - 1]->setObjectName(QStringLiteral("c%1").arg(r));
        v[r - 1]->setObjectName(QStringLiteral("v%1").arg(r));
        Lbl[r - 1]->setObjectName(QStringLiteral("Lbl%1").arg(r));
    }
}

void TForm1::FormCreate() {
    const bool designed = formSize_ == FormSize::AsDesigned;
    FormWidth = (designed ? 1024 : monitor_.Width) - 4;
    FormHeight = (designed ? 768 : monitor_.Height) - 4;
    ClientArea->resize(FormWidth, FormHeight);
    // Full screen the way window managers understand it, on the primary
    // monitor: above their panels, neither clamped to the work area nor
    // maximized. Without a window manager the geometry alone does it.
    setGeometry(monitor_.X, monitor_.Y, monitor_.Width, monitor_.Height);
    setWindowState(Qt::WindowFullScreen);

    Button1->move(Button1->x(), 695);
    Button2->move(Button2->x(), 695);
    Label2->setText(ToQString(puzzle_->Title));
    Label1->setText(credit_ ? ToQString(*credit_) : QString::fromUtf8(CreditLine));
    Label1->adjustSize();

    game_.emplace(FormWidth, *puzzle_);
    const BoardLayout& layout = game_->layout();
    for (int r = 1; r <= RowCount; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        Lbl[i]->setText(ToQString(layout.ClueLines[i]));
        c[i]->setVisible(layout.NumberLabelVisible[i]);
        c[i]->move(layout.NumberLabelLeft[i], c[i]->y());
    }

    CreateCells();
    ShowCells();  // cell 1 and the key column in their colours

    for (int r = 1; r <= RowCount; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        c[i]->move(c[i]->x(), layout.NumberLabelTop[i]);
        v[i]->move(v[i]->x(), layout.PictureTop[i]);
    }
}

void TForm1::CreateCells() {
    QFont cellFont(QStringLiteral("Arial"));
    cellFont.setPointSize(14);
    cellFont.setBold(true);
    // A flat edit control is as high as its font's text plus six border widths.
    const int height = QFontMetrics(cellFont).height() + 6;

    const BoardLayout& layout = game_->layout();
    Cells.reserve(static_cast<std::size_t>(layout.CellCount));
    for (int n = 1; n <= layout.CellCount; ++n) {
        auto* cell = new TEdit(n, ClientArea);
        cell->setFont(cellFont);
        cell->setGeometry(layout.cell(n).Left, layout.cell(n).Top, CellWidth, height);
        cell->setAccessibleName(CellAccessibleName(layout.cell(n), game_->IsKeyCell(n)));
        cell->installEventFilter(this);
        connect(cell, &TEdit::clicked, this, &TForm1::EdClick);
        connect(cell, &QLineEdit::textEdited, this,
                [this, n](const QString& text) { EdTextEdited(n, text); });
        Cells.push_back(cell);
    }
}

void TForm1::FormDestroy() {
    for (TEdit* cell : Cells) delete cell;
    Cells.clear();
}

bool TForm1::event(QEvent* event) {
    // Only the first activation: returning from the dialog or from another
    // application gives the focus back to the control that had it.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
    }
    return QWidget::event(event);
}

void TForm1::FormActivate() {
    if (Names)
        Names->Begin();
    else if (!Cells.empty())
        cell(1)->setFocus(Qt::TabFocusReason);
}

void TForm1::showEvent(QShowEvent* event) {
    // The form is centred once on the monitor, never above or left of it.
    if (!positioned_) {
        positioned_ = true;
        ClientArea->move(std::max(0, (monitor_.Width - ClientArea->width()) / 2),
                         std::max(0, (monitor_.Height - ClientArea->height()) / 2));
        windowHandle()->installEventFilter(this);  // until its first expose
    }
    QWidget::showEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
    // The window has no minimise box. A window manager that minimises it
    // anyway (with its dialog, as openbox does) gets it back, full screen.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); });
    QWidget::changeEvent(event);
}

void TForm1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect form = ClientArea->geometry();
    painter.fillRect(rect(), MarginColour);
    painter.fillRect(form, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(form.adjusted(0, 0, -1, -1));
    if (!backgroundTaken_) Image2 = BuiltInPicture(QStringLiteral(":/pictures/background.jpg"));
    backgroundTaken_ = true;
    painter.drawImage(form.topLeft() + QPoint(4, 4), Image2);
}

int TForm1::CellNumber(const QObject* object) const {
    const auto* edit = qobject_cast<const TEdit*>(object);
    return edit && edit->parent() == ClientArea ? edit->Tag() : 0;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        if (windowHandle()->isExposed()) {
            windowHandle()->removeEventFilter(this);
            // Mapped: from now on the window asks the window manager again
            // for what it drops of full screen and "above".
            new FullScreenKeeper(*this);
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto& keyEvent = *static_cast<QKeyEvent*>(event);
        if (!keyEvent.isAutoRepeat()) releasesOfClosingKeys_.remove(keyEvent.key());  // released elsewhere
        const char32_t key = TypedCharacter(keyEvent);
        if (key == 0) return false;
        // A shortcut key has text but types nothing: neither the game nor the
        // cell's edit control sees its press. Its release still runs the check.
        if (ShortcutKey(keyEvent)) return CellNumber(watched) != 0;
        // The window sees every typed character first, then the focused cell.
        FormKeyPress(key);
        if (const int n = CellNumber(watched)) {
            EdKeyPress(n, key);
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        // The release of a key whose press closed the message is no key
        // release in a cell: it would show the completion message again at once.
        const auto& keyEvent = *static_cast<QKeyEvent*>(event);
        if (!keyEvent.isAutoRepeat() && releasesOfClosingKeys_.remove(keyEvent.key()))
            return CellNumber(watched) != 0;
        if (CellNumber(watched)) EdKeyUp();
    }
    return false;
}

void TForm1::FormKeyPress(char32_t key) {
    constexpr char32_t EscapeKey = 27;
    if (key == EscapeKey) close();
}

void TForm1::EdKeyPress(int n, char32_t key) {
    if (const int next = game_->EdKeyPress(n, key))
        cell(next)->setFocus(Qt::TabFocusReason);  // selects its letter
    ShowCells();
}

void TForm1::EdKeyUp() { prover(); }

void TForm1::prover() {
    const auto completion = game_->EdKeyUp();
    ShowPictures();
    emit checked();
    if (completion) ShowMessage(*completion);
}

void TForm1::EdClick(int n) {
    game_->EdClick(n);
    ShowCells();
}

void TForm1::EdTextEdited(int n, const QString& text) {
    game_->ReplaceText(n, ToU32(text));
    cell(n)->ShowCell(game_->state().cell(n));
}

void TForm1::Button1Click() {
    const DialogMessage hint = game_->Button1Click();
    emit hintAsked();
    ShowMessage(hint);
}

void TForm1::Button2Click() { close(); }

void TForm1::ShowCells() {
    for (TEdit* edit : Cells) edit->ShowCell(game_->state().cell(edit->Tag()));
}

void TForm1::ShowPictures() {
    for (int r = 1; r <= RowCount; ++r) {
        QLabel* picture = v[static_cast<std::size_t>(r - 1)];
        const CheckPicture& shown = game_->state().picture(r);
        picture->move(shown.Left, picture->y());
        picture->setVisible(shown.Visible);
    }
}

void TForm1::ShowMessage(const DialogMessage& message) {
    if (makeForm2_) Form2 = std::exchange(makeForm2_, nullptr)();
    if (!Form2) return;
    Form2->ShowModal(ToQString(message.Caption), ToQString(message.Text));
    if (Form2) releasesOfClosingKeys_ = Form2->KeysDownAtClose();
    // Back to the main window, whose focus returns to the control that had it.
    activateWindow();
}

void TForm1::ShowLetterPad() {
    if (Pad) return;
    Pad = new LetterPad(ClientArea);
    Pad->move(LetterPadStart.Left, LetterPadStart.Top);
    Pad->show();
    Button1->move(HintButtonLeftBesidePad, Button1->y());
    // A long press on a touch screen may come as a right click: a cell's
    // context menu would paste into it.
    for (TEdit* edit : Cells) edit->setContextMenuPolicy(Qt::NoContextMenu);
}

void TForm1::AskPupilName() {
    if (Names) return;
    Names = new NameScreen(ClientArea, ToQString(puzzle_->Title), Pad != nullptr);
    // Escape in the fields closes the window, as in the cells.
    for (QWidget* field : {static_cast<QWidget*>(Names->NameField), static_cast<QWidget*>(Names->ClassField)})
        field->installEventFilter(this);
    // Nothing beneath it takes the focus (by Tab, say) while it asks.
    const auto beneath = [this](bool enabled) {
        for (TEdit* edit : Cells) edit->setEnabled(enabled);
        for (QWidget* w :
             {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2), static_cast<QWidget*>(Pad)})
            if (w) w->setEnabled(enabled);
    };
    beneath(false);
    Names->show();
    Names->raise();
    if (activated_) Names->Begin();
    connect(Names, &NameScreen::named, this, [this, beneath](const QString& pupil, const QString& className) {
        beneath(true);
        Names->hide();
        Names->deleteLater();
        Names = nullptr;
        if (!Cells.empty()) cell(1)->setFocus(Qt::TabFocusReason);
        emit pupilNamed(pupil, className);
    });
}

void TForm1::ShowNotice(const QString& caption, const QString& text) {
    // Not known at the start: what the game's own fonts lack falls back as
    // with the system's configuration.
    AddSystemFontsFor(ToU32(caption + text));
    if (!notice_) {
        notice_ = new QMessageBox(QMessageBox::Information, QString(), QString(), QMessageBox::Ok, this);
        notice_->setObjectName(QStringLiteral("Notice"));
        notice_->setTextFormat(Qt::PlainText);
        // Read, and copied if need be, but never followed as links.
        notice_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        notice_->setAttribute(Qt::WA_DeleteOnClose);
        // Above the hint or the completion message too, should one be open.
        notice_->setWindowModality(Qt::ApplicationModal);
        // In the main window's layer, as the hint is (see TForm2).
        notice_->setWindowFlag(Qt::WindowStaysOnTopHint);
        connect(notice_, &QDialog::finished, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            (modal ? modal : this)->activateWindow();
        });
    }
    notice_->setWindowTitle(caption);
    notice_->setText(text);
    notice_->show();
    notice_->raise();
    notice_->activateWindow();
}

}  // namespace crossword
