// The system's reasons for a failed read or write, in Russian, as every
// message of the program gives them. A table of the reasons that happen to
// files, not the C library's translations: those need a Russian locale,
// which a school computer may not have generated.
#pragma once

#include <string>

namespace crossword {

// The reason for errno `error`, lowercase, without a full stop: «нет места
// на диске». One not in the table is named by its number.
std::string SystemErrorText(int error);

}  // namespace crossword
