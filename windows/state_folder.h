// The program's own folder of state: $XDG_STATE_HOME/crossword-zelmarit
// (~/.local/state/crossword-zelmarit where it is unset or relative), for the
// maker's recovery copies and the pupils' records that wait for their folder.
#pragma once

#include <QString>

namespace crossword {

QString ProgramStateFolder();

}  // namespace crossword
