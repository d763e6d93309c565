/*
 * Shows modal message boxes that return once closed, with every text set to plain format so that
 * quoted names cannot act as markup.
 */
#include "plain_message.h"

#include <QLabel>
#include <QPushButton>

namespace crossword {

void ShowPlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QMessageBox::StandardButton AskPlainQuestion(QWidget* parent, const PlainQuestion& question) {
    QMessageBox::StandardButtons all;
    for (const auto& [button, text] : question.buttons) all |= button;
    QMessageBox box(question.icon, MakerName(), question.text, all, parent);
    box.setObjectName(question.objectName);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(question.details);
    // The informative label guesses its format from its text, and a file's name can look like markup.
    for (auto* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    // The buttons exist by now, as the box was built with all of them; only their captions are
    // replaced, so the answer is still the standard button.
    for (const auto& [button, text] : question.buttons) box.button(button)->setText(text);
    if (question.byDefault != QMessageBox::NoButton) box.setDefaultButton(question.byDefault);
    // Escape, or closing the box, gives this button's answer.
    box.setEscapeButton(question.onEscape);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace crossword
