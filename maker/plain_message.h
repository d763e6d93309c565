// The maker's messages: its name as their caption, and texts that quote
// file names and what the teacher typed, shown as plain text, never markup.
#pragma once

#include <QMessageBox>
#include <QString>

namespace crossword {

inline QString MakerName() { return QStringLiteral("Конструктор кроссвордов"); }

// A message with an OK button, until it is closed.
void ShowPlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text);

}  // namespace crossword
