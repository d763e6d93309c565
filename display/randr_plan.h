// The RandR configuration as plain data, and what a switch or a restore is
// to change in it. No X calls here: every layout can be tried without a server.
#pragma once

#include "display_mode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace crossword::randr {

// A CRTC, output or mode as the server names it; 0 is None.
using Xid = std::uint32_t;

// The id in hexadecimal after "0x", as the messages name it.
std::string Hex(Xid id);

// RandR's rotation bits.
enum Rotation : std::uint16_t { kRotate0 = 1, kRotate90 = 2, kRotate180 = 4, kRotate270 = 8 };

struct ModeInfo {
    Xid id = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    double rate = 0;  // Hz
};

struct OutputInfo {
    Xid id = 0;
    std::string name;
    Xid crtc = 0;            // the CRTC showing it, 0 when none
    std::vector<Xid> crtcs;  // the CRTCs that can show it
    std::vector<Xid> modes;  // the modes it can show, in the server's order
};

// What one CRTC shows and where: everything a switch may change and a
// restore puts back.
struct CrtcSetting {
    Xid crtc = 0;
    Xid mode = 0;  // 0: off
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint16_t rotation = kRotate0;
    std::vector<Xid> outputs;

    bool operator==(const CrtcSetting&) const = default;
};

// The screen (the root window) and CRTCs: the whole configuration, or the
// part of it that a switch changed.
struct Settings {
    ScreenSize screen;
    ScreenSize millimetres;
    std::vector<CrtcSetting> crtcs;

    bool operator==(const Settings&) const = default;
};

// The server's state as one read gives it.
struct Snapshot {
    Settings current;  // every CRTC the server has
    std::vector<ModeInfo> modes;
    std::vector<OutputInfo> outputs;
    Xid primaryOutput = 0;
    ScreenSize minScreen{1, 1};
    ScreenSize maxScreen{32767, 32767};
    // The screen's millimetres per pixel, which a switch keeps.
    double mmPerPixelX = 25.4 / 96;
    double mmPerPixelY = 25.4 / 96;
    // The server's time of its last change of outputs or CRTCs (not of
    // their settings), which a request to set one quotes.
    std::uint32_t configTimestamp = 0;
};

// The screen's size in millimetres at that size in pixels, for the
// snapshot's millimetres per pixel.
ScreenSize MillimetresFor(const Snapshot& snapshot, ScreenSize size);

// The CRTC's rectangle on the screen, its mode turned as the CRTC turns it;
// empty when the CRTC is off or its mode unknown.
MonitorGeometry Footprint(const Snapshot& snapshot, const CrtcSetting& crtc);

// The primary monitor's CRTC: that of the primary output, else of the
// output whose CRTC is at (0, 0), else of the first lit output; nullptr
// when no output is lit.
const CrtcSetting* PrimaryCrtc(const Snapshot& snapshot);
// Its rectangle, or the whole screen when no output is lit.
MonitorGeometry PrimaryMonitor(const Snapshot& snapshot);

// Whether the outputs are Xwayland's (named XWAYLAND0, ...), whose modes only
// pretend: the Wayland compositor owns the outputs, and no X client can switch them.
bool IsXwayland(const Snapshot& snapshot);

// The whole configuration once the primary monitor shows a mode of that
// size (on the screen) that its outputs have, nearest its present refresh
// rate. Outputs cloning it (the same rectangle) change with it where they
// have such a mode; the others keep theirs. The screen becomes the bounding
// box of the lit CRTCs. nullopt when the primary has no such mode, the
// screen cannot be that large or the display is Xwayland; the current
// configuration when it is already in such a mode.
std::optional<Settings> PlanSwitch(const Snapshot& snapshot, ScreenSize size);

// What of `from` going to `to` changes: from's screen, and from's setting of
// each CRTC that `to` sets otherwise. Empty CRTCs when nothing changes.
Settings ChangedPart(const Settings& from, const Settings& to);
// Adds to `saved` each CRTC of `more` that it does not hold yet; its screen stays.
void Merge(Settings& saved, const Settings& more);

struct RestorePlan {
    Settings target;                    // the whole configuration to set
    std::vector<std::string> problems;  // what cannot be put back, and why
};
// The current configuration with `saved` put back, as far as the server
// still has its CRTCs, outputs and modes. The screen takes its saved size,
// or grows to hold every lit CRTC.
RestorePlan PlanRestore(const Snapshot& snapshot, const Settings& saved);

// One request of a change.
struct Step {
    enum class Kind { SetCrtc, SetScreen } kind = Kind::SetCrtc;
    CrtcSetting crtc;        // SetCrtc
    ScreenSize screen;       // SetScreen
    ScreenSize millimetres;  // SetScreen
};
// The requests that take the server from its current configuration to
// `target`, in an order it accepts: a CRTC that would not fit the new screen
// first takes its new setting if that fits the present screen, else goes
// dark; then the screen takes its size; then every other changed CRTC its
// setting. Empty when nothing changes.
std::vector<Step> StepsTo(const Snapshot& snapshot, const Settings& target);

}  // namespace crossword::randr
