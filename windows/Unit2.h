// The message dialog: a hint or the completion message, shown modally.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QSet>

class QLabel;
class QPushButton;

namespace crossword {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // A dialog of the main window, which it does not belong to: the program
    // owns both windows and destroys the dialog first.
    explicit TForm2(QWidget& mainWindow);

    QLabel* Label1;
    QPushButton* Button1;
    QLabel* Image1;

    // Shows the dialog with this caption and message until the pupil closes
    // it. Centred on the screen the first time; afterwards where it was left.
    void ShowModal(const QString& caption, const QString& message);

    // The keys held down when the dialog closed: a press closed it (Enter on
    // its button), and their releases reach whatever has the focus next.
    const QSet<int>& KeysDownAtClose() const { return keysDown_; }

public slots:
    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> mainWindow_;
    bool shownBefore_ = false;
    QSet<int> keysDown_;
};

}  // namespace crossword
