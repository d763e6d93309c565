// A row's answer as a strip of letter cells, its key letter in the board's
// key-column colour: a click on a letter makes it the key letter.
#pragma once

#include <QWidget>

#include <string>
#include <string_view>

namespace crossword {

class KeyLetterStrip : public QWidget {
    Q_OBJECT
public:
    explicit KeyLetterStrip(QWidget* parent = nullptr);

    // The answer as typed, the key letter (1-based, 0 for none) and the
    // keyword's letter the row must hold (0 for none).
    void ShowAnswer(std::u32string_view answer, int keyLetter, char32_t wanted);

    int KeyLetter() const { return keyLetter_; }
    // Where letter `position` (1-based) is drawn.
    QRect LetterRect(int position) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void letterClicked(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int LetterAt(QPoint point) const;
    int CellSize() const;
    void Describe();

    std::u32string answer_;
    int keyLetter_ = 0;
    char32_t wanted_ = 0;
    int hovered_ = 0;
};

// The fewest cells a strip makes room for, so that the column does not jump while a word is typed.
inline constexpr int StripMinimumCells = 8;

}  // namespace crossword
