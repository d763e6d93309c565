// The screen before the crossword in the computer lab: the pupil gives a
// name and a class, one line each, by the keyboard or the letter pad. Enter
// in the name goes to the class, Enter in the class starts; what may be
// typed and what is a name is the core's (pupil_name.h). It covers the form
// until it is done; the window keeps Escape, as it always does.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace crossword {

class LetterPad;

class NameScreen : public QWidget {
    Q_OBJECT
public:
    // Covers `form`; with the pad, the name's letter pad under the fields.
    NameScreen(QWidget* form, const QString& title, bool withPad);

    // The focus goes to the name, or to the field it last had.
    void Begin();

    QLineEdit* NameField;
    QLineEdit* ClassField;
    QLabel* Problem;    // why Enter did not go on, empty while nothing is wrong
    QPushButton* Next;  // does what Enter does in the field with the focus
    LetterPad* Pad = nullptr;

signals:
    // Once both are given, tidied and capitalized as they are kept.
    void named(const QString& pupil, const QString& className);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Advance(QLineEdit* field);
    bool Accept(QLineEdit* field);

    QLineEdit* current_;
};

}  // namespace crossword
