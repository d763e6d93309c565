// The lines the program sends its restore guardian over their socket.
#pragma once

#include "display_mode.h"

#include <optional>
#include <string>
#include <string_view>

namespace crossword::guardian {

// "arm W H WMM HMM DISPLAY": should the program end now, put DISPLAY back to
// W x H pixels and WMM x HMM millimetres.
std::string ArmLine(ScreenSize size, ScreenSize millimetres, const std::string& displayName);
// "restored": the program has put the display back itself.
std::string RestoredLine();

struct Command {
    enum class Kind { Arm, Restored } kind = Kind::Restored;
    ScreenSize size;
    ScreenSize millimetres;
    std::string displayName;
};
// One line without its newline; nullopt for anything else.
std::optional<Command> ParseLine(std::string_view line);

}  // namespace crossword::guardian
