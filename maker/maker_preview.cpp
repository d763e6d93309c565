/*
 * Draws a real game form, never put on screen, into a 1024 × 768 image and paints that image
 * scaled to the widget, with the row marks on top. Build makes the form late; until then the
 * setters only store state, which Build picks up. Afterwards a change of crossword or answers goes
 * to the form and then through Render, which redraws frame_ and drops scaled_, the copy paintEvent
 * makes again at the size it needs. Mouse points go the other way, from the widget through
 * FrameRect into the frame and to the form's cell.
 */
#include "maker_preview.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "Unit1.h"
#include "Unit2.h"
#include "cell_edit.h"
#include "qt_text.h"

namespace crossword {

namespace {

// The screen the pupil plays on: the display switch gives the game 1024 × 768.
constexpr int FrameWidth = 1024;
constexpr int FrameHeight = 768;
constexpr int Margin = 6;

const QColor CurrentRowColour(40, 110, 220);
const QColor FaultyRowColour(210, 40, 40);

}  // namespace

MakerPreview::MakerPreview(QWidget* parent) : QWidget(parent), crossword_(std::make_unique<PuzzleFile>()) {
    setMouseTracking(true);
    setMinimumSize(256 + 2 * Margin, 192 + 2 * Margin);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(QStringLiteral("Кроссворд, как его увидят ученики"));
    setToolTip(
        QStringLiteral("Так кроссворд увидят ученики на экране 1024 × 768.\n"
                       "Щёлкните клетку, чтобы сделать её букву ключевой."));
}

// Defined here because the header only declares TForm1, and unique_ptr needs the whole type to
// delete it.
MakerPreview::~MakerPreview() = default;

void MakerPreview::Build() const {
    if (form_) return;
    form_ = std::make_unique<TForm1>(MonitorGeometry{0, 0, FrameWidth, FrameHeight}, crossword_->puzzle(),
                                     crossword_->ShownCredit());
    // Never shown: it is only drawn. Its form stands centred on the
    // monitor, as it does once the game window is shown.
    form_->setAttribute(Qt::WA_DontShowOnScreen);
    QWidget* area = form_->ClientArea;
    area->move((FrameWidth - area->width()) / 2, (FrameHeight - area->height()) / 2);
    frame_ = QImage(FrameWidth, FrameHeight, QImage::Format_RGB32);
    // Comes after form_ is set, because FillCells writes into the form's cells, and before Render,
    // so that the first picture has the letters. The cast is needed as Build is const for the sake
    // of form() and frame().
    if (answersShown_) const_cast<MakerPreview*>(this)->FillCells();
    Render();
}

const TForm1& MakerPreview::form() const {
    Build();
    return *form_;
}

const QImage& MakerPreview::frame() const {
    Build();
    return frame_;
}

void MakerPreview::ShowCrossword(const PuzzleFile& crossword, const std::array<bool, RowCount>& faultyRows) {
    // The window keeps viewing the old crossword until it is shown the new one.
    auto next = std::make_unique<PuzzleFile>(crossword);
    if (form_) form_->ShowPuzzle(next->puzzle(), next->ShownCredit());
    crossword_ = std::move(next);
    faulty_ = faultyRows;
    // Without a form there is no picture to redraw: Build will read crossword_ when it runs.
    if (!form_) return update();
    // ShowPuzzle has put the board back to its start, so the letters must be written again.
    if (answersShown_) FillCells();
    Render();
}

void MakerPreview::SetCurrentRow(int row) {
    if (row == currentRow_) return;
    currentRow_ = row;
    // The row marks are painted over the picture in paintEvent, so the form need not be rendered
    // again.
    update();
}

void MakerPreview::SetAnswersShown(bool shown) {
    if (shown == answersShown_) return;
    answersShown_ = shown;
    if (!form_) return;  // Build fills them
    if (shown) {
        FillCells();
    } else {
        form_->ShowPuzzle(crossword_->puzzle(), crossword_->ShownCredit());
    }
    Render();
}

// As the answer key shows them: every cell holds its letter.
void MakerPreview::FillCells() {
    const BoardLayout& layout = form_->game().layout();
    for (int n = 1; n <= layout.CellCount; ++n) {
        const CellPlace& place = layout.cell(n);
        const std::u32string_view answer = crossword_->puzzle().row(place.Row).Answer;
        // Index counts from 1: the cell with Index 3 in the row «школа» gets substr(2, 1), «о».
        form_->cell(n)->setText(ToQString(answer.substr(static_cast<std::size_t>(place.Index - 1), 1)));
    }
}

void MakerPreview::Render() const {
    form_->render(&frame_, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // An empty pixmap never has the size paintEvent asks for, so the next paint scales the new
    // frame.
    scaled_ = QPixmap();
    const_cast<MakerPreview*>(this)->update();
}

QRectF MakerPreview::FrameRect() const {
    const QRectF space = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    // The smaller scale fits both ways. A widget of 524 × 600 leaves 512 × 588, so the scale is
    // 0.5 and the frame 512 × 384, centred across and set at the top.
    const double scale = std::min(space.width() / FrameWidth, space.height() / FrameHeight);
    QSizeF size(FrameWidth * scale, FrameHeight * scale);
    return {QPointF(space.center().x() - size.width() / 2, space.top()), size};
}

int MakerPreview::heightForWidth(int width) const {
    // The same sum as FrameRect: a width of 524 gives 512 * 768 / 1024 + 12 = 396.
    return (width - 2 * Margin) * FrameHeight / FrameWidth + 2 * Margin;
}

QSize MakerPreview::sizeHint() const { return {512 + 2 * Margin, 384 + 2 * Margin}; }

QRectF MakerPreview::RowBand(int row) const {
    // The form is rendered at the frame's origin, so the client area's place in the form plus the
    // row's top is a place in the frame. form_ must be built.
    const QPoint area = form_->ClientArea->pos();
    const int top = area.y() + form_->game().layout().RowTop(row) - 2;
    return {double(area.x() + PlayingAreaLeft - 6), double(top),
            double(PlayingAreaRight - PlayingAreaLeft + 12), double(CellPitch)};
}

void MakerPreview::paintEvent(QPaintEvent*) {
    if (!form_) {
        // Built once this frame is on screen: the window's first frame
        // shows the form at once, the preview one frame later.
        if (!buildAsked_) QTimer::singleShot(0, this, [this] { Build(); });
        // Keeps further paints from starting more timers before Build has run. Build ends in
        // Render, which asks for the paint that shows the picture.
        buildAsked_ = true;
        return;
    }
    QPainter painter(this);
    const QRectF target = FrameRect();
    if (target.width() < 1 || target.height() < 1) return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (target.size() * ratio).toSize();
    // Sizes are compared in device pixels: at a ratio of 2 a target of 512 × 384 needs a pixmap of
    // 1024 × 768 to stay sharp. Moving the marks alone reuses the pixmap.
    if (scaled_.size() != pixels) {
        scaled_ = QPixmap::fromImage(frame_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    painter.fillRect(target.translated(2, 2), QColor(0, 0, 0, 60));  // a shadow under the screen
    painter.drawPixmap(target.topLeft(), scaled_);

    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the painter works in frame coordinates, as RowBand and the clue labels'
    // geometry do.
    painter.translate(target.topLeft());
    painter.scale(target.width() / FrameWidth, target.height() / FrameHeight);
    for (int r = 1; r <= RowCount; ++r) {
        if (!faulty_[static_cast<std::size_t>(r - 1)]) continue;
        QColor fill = FaultyRowColour;
        fill.setAlpha(45);
        painter.setPen(QPen(FaultyRowColour, 2, Qt::DashLine));
        painter.setBrush(fill);
        painter.drawRoundedRect(RowBand(r), 6, 6);
    }
    if (currentRow_ >= 1 && currentRow_ <= RowCount) {
        QColor fill = CurrentRowColour;
        fill.setAlpha(30);
        painter.setPen(QPen(CurrentRowColour, 3));
        painter.setBrush(fill);
        painter.drawRoundedRect(RowBand(currentRow_), 6, 6);
        const QLabel* clue = form_->Lbl[static_cast<std::size_t>(currentRow_ - 1)];
        if (!clue->text().isEmpty()) {
            painter.setPen(Qt::NoPen);
            painter.drawRoundedRect(
                QRectF(clue->geometry().translated(form_->ClientArea->pos())).adjusted(-4, -1, 4, 1), 4, 4);
        }
    }
}

std::pair<int, int> MakerPreview::CellAt(QPointF point) const {
    if (!form_) return {0, 0};
    const QRectF target = FrameRect();
    if (!target.contains(point)) return {0, 0};
    // Undoes the scaling: with a target 512 wide starting at x = 6, a point at x = 262 is 256 *
    // 1024 / 512 = 512 in the frame.
    const QPointF inFrame((point.x() - target.x()) * FrameWidth / target.width(),
                          (point.y() - target.y()) * FrameHeight / target.height());
    // Null both where the form has no child and where the child is not a cell, such as a clue
    // label. A cell's Tag is its number in the layout.
    const auto* cell = qobject_cast<const TEdit*>(form_->childAt(inFrame.toPoint()));
    if (!cell) return {0, 0};
    const CellPlace& place = form_->game().layout().cell(cell->Tag());
    return {place.Row, place.Index};
}

void MakerPreview::mouseMoveEvent(QMouseEvent* event) {
    setCursor(CellAt(event->position()).first ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MakerPreview::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (const auto [row, position] = CellAt(event->position()); row) emit letterClicked(row, position);
}

void MakerPreview::resizeEvent(QResizeEvent* event) {
    scaled_ = QPixmap();
    QWidget::resizeEvent(event);
}

}  // namespace crossword
