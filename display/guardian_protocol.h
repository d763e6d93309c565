// The lines the program sends its restore guardian over their socket.
#pragma once

#include "randr_plan.h"

#include <optional>
#include <string>
#include <string_view>

namespace crossword::guardian {

// "arm W H WMM HMM N CRTC... DISPLAY", each CRTC "ID MODE X Y ROTATION K
// OUTPUT...": should the program end now, put those N CRTC settings and the
// screen of W x H pixels and WMM x HMM millimetres back into DISPLAY.
std::string ArmLine(const randr::Settings& saved, const std::string& displayName);
// "restored": the program has put the display back itself.
std::string RestoredLine();

struct Command {
    enum class Kind { Arm, Restored } kind = Kind::Restored;
    randr::Settings saved;
    std::string displayName;
};
// One line without its newline; nullopt for anything else.
std::optional<Command> ParseLine(std::string_view line);

}  // namespace crossword::guardian
