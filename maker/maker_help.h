// The maker's help: how a crossword is made, and what the program is.
#pragma once

#include <QString>

class QWidget;

namespace crossword {

// `noSpelling`: why no word is underlined (FormSpelling::Unavailable), said
// in place of how the underlining reads; empty when words are checked.
void ShowMakerHelp(QWidget* parent, const QString& noSpelling = {});
void ShowMakerAbout(QWidget* parent);

}  // namespace crossword
