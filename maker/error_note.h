// The mistakes of one field, shown beside it in red with a warning sign;
// hidden while the field has none. It can offer one button that fixes them.
#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace crossword {

class ErrorNote : public QWidget {
    Q_OBJECT
public:
    explicit ErrorNote(QWidget* parent = nullptr);

    // The button's text, for a note that can offer one.
    void SetFixText(const QString& text, const QString& toolTip);
    // The messages, one a line; the button shows only with offerFix.
    void ShowMessages(const QStringList& messages, bool offerFix = false);

    QString Text() const;
    QPushButton* FixButton() const { return fix_; }

signals:
    void fixClicked();

private:
    QLabel* icon_;
    QLabel* text_;
    QPushButton* fix_ = nullptr;
    QStringList shown_;
};

}  // namespace crossword
