// The mistakes of one field, shown beside it in red with a warning sign, and
// under them its warnings, in amber with an information sign and each
// headed «Предупреждение:»; hidden while the field has neither. It can
// offer one button that fixes the mistakes.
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
    void ShowMessages(const QStringList& messages, bool offerFix = false, const QStringList& warnings = {});

    // The mistakes shown, one a line.
    QString Text() const;
    // The warnings shown, as they read: each line headed «Предупреждение:».
    QString WarningText() const;
    QPushButton* FixButton() const { return fix_; }

signals:
    void fixClicked();

private:
    QLabel* icon_;
    QLabel* text_;
    QLabel* warningIcon_;
    QLabel* warningText_;
    QPushButton* fix_ = nullptr;
    QStringList shown_;
    QStringList warningsShown_;
};

}  // namespace crossword
