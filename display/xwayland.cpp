/*
 * Reads the RandR configuration and looks for an output whose name starts with XWAYLAND; a failed
 * read counts as no.
 */
#include "xwayland.h"

#include "randr_switch.h"

#include <algorithm>

namespace crossword::randr {

bool IsXwayland(Display* display) {
    const auto snapshot = Read(display);
    return snapshot &&
           std::any_of(snapshot->outputs.begin(), snapshot->outputs.end(),
                       [](const OutputInfo& output) { return output.name.starts_with("XWAYLAND"); });
}

}  // namespace crossword::randr
