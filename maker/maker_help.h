// The maker's help: how a crossword is made, and what the program is.
#pragma once

class QWidget;

namespace crossword {

void ShowMakerHelp(QWidget* parent);
void ShowMakerAbout(QWidget* parent);

}  // namespace crossword
