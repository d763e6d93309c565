// The maker's messages: its name as their caption, and texts that quote
// file names and what the teacher typed, shown as plain text, never markup.
#pragma once

#include <QMessageBox>
#include <QString>

#include <utility>
#include <vector>

namespace crossword {

inline QString MakerName() { return QStringLiteral("Конструктор кроссвордов"); }

// A message with an OK button, until it is closed.
void ShowPlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text);

// A question with the maker's name as its caption, its text and details as
// plain text, and buttons named in Russian; the button chosen.
struct PlainQuestion {
    QMessageBox::Icon icon = QMessageBox::Question;
    QString objectName;  // for tests and screen readers
    QString text;
    QString details;
    std::vector<std::pair<QMessageBox::StandardButton, QString>> buttons;
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
    QMessageBox::StandardButton onEscape = QMessageBox::Cancel;
};
QMessageBox::StandardButton AskPlainQuestion(QWidget* parent, const PlainQuestion& question);

}  // namespace crossword
