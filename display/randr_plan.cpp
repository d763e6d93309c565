/*
 * Works out, on plain data and without any X call, what a switch or a restore should leave on the
 * display and which requests lead there. PlanSwitch and PlanRestore start from a copy of the
 * snapshot's current configuration, alter some CRTCs in it and fit the screen around them. StepsTo
 * then compares such a target with the same snapshot and orders the requests. Footprint underlies
 * nearly all of it: it turns a CRTC's mode and rotation into a rectangle, and a width of 0 marks a
 * CRTC as dark. Pointers handed around here point into the caller's vectors, so those must outlive
 * them unchanged.
 */
#include "randr_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace crossword::randr {

// The longest result, "0x" with eight digits and the terminator, takes 11 of the 16 bytes.
std::string Hex(Xid id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", id);
    return text;
}

namespace {

template <typename T>
const T* FindById(const std::vector<T>& items, Xid id) {
    // A linear search; the pointer is good only until the vector changes.
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const T& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

// The setting of that CRTC in a list of them (const or not), or nullptr.
template <typename Crtcs>
auto FindCrtc(Crtcs& crtcs, Xid id) -> decltype(&crtcs.front()) {
    // Taking the element by auto& keeps the list's constness, so PlanRestore can write through the
    // result while searches in a const snapshot stay read-only.
    for (auto& crtc : crtcs) {
        if (crtc.crtc == id) return &crtc;
    }
    return nullptr;
}

bool Contains(const std::vector<Xid>& ids, Xid id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Tests bits rather than equality, so other bits set beside the rotation do not matter.
bool Sideways(std::uint16_t rotation) { return rotation & (kRotate90 | kRotate270); }

// The right and bottom edges of every lit CRTC.
ScreenSize BoundingBox(const Snapshot& snapshot, const std::vector<CrtcSetting>& crtcs) {
    // Starting from 0 x 0 measures from the screen's origin: a lone 1280x1024 monitor at x = 1920
    // gives a width of 3200, not 1280.
    ScreenSize box;
    for (const CrtcSetting& crtc : crtcs) {
        const MonitorGeometry area = Footprint(snapshot, crtc);
        // A dark CRTC may still carry a position, which must not stretch the box.
        if (area.Width == 0) continue;
        box.Width = std::max(box.Width, area.X + area.Width);
        box.Height = std::max(box.Height, area.Y + area.Height);
    }
    return box;
}

// An edge exactly on the screen's edge still fits.
bool Fits(const MonitorGeometry& area, ScreenSize screen) {
    return area.X + area.Width <= screen.Width && area.Y + area.Height <= screen.Height;
}

// Of the modes every output of the CRTC can show with exactly that width and
// height, the one whose refresh rate is nearest the CRTC's present one (the
// first the first output lists, on a tie); 0 when there is none.
Xid PickMode(const Snapshot& snapshot, const CrtcSetting& crtc, std::int32_t width, std::int32_t height) {
    if (crtc.outputs.empty()) return 0;
    const OutputInfo* first = FindById(snapshot.outputs, crtc.outputs.front());
    // Candidates come from the first output alone; a mode it lacks could not pass the check on
    // every output anyway.
    if (!first) return 0;
    const ModeInfo* current = FindById(snapshot.modes, crtc.mode);
    // With the present mode unknown the rate counts as 0, so the lowest matching rate wins.
    const double currentRate = current ? current->rate : 0.0;
    Xid best = 0;
    double bestDistance = 0;
    for (Xid id : first->modes) {
        const ModeInfo* mode = FindById(snapshot.modes, id);
        if (!mode || mode->width != width || mode->height != height) continue;
        // One CRTC drives all its outputs with a single mode, so a mode missing from one of them
        // is no use.
        const bool everyOutput = std::all_of(crtc.outputs.begin(), crtc.outputs.end(), [&](Xid outputId) {
            const OutputInfo* output = FindById(snapshot.outputs, outputId);
            return output && Contains(output->modes, id);
        });
        if (!everyOutput) continue;
        const double distance = std::abs(mode->rate - currentRate);
        // The strict comparison keeps the earlier mode on a tie: at a present 60 Hz, 50 and 70 Hz
        // are both 10 away and the first listed stays.
        if (best == 0 || distance < bestDistance) {
            best = id;
            bestDistance = distance;
        }
    }
    return best;
}

// The CRTC showing a mode of that size on the screen: its own mode when it
// already is, else the best one its outputs have; 0 when they have none.
Xid ModeShowing(const Snapshot& snapshot, const CrtcSetting& crtc, ScreenSize size) {
    // Modes are stored unturned, so a turned CRTC needs the sides swapped: 1080x1920 on the screen
    // takes a 1920x1080 mode.
    const bool sideways = Sideways(crtc.rotation);
    const std::int32_t width = sideways ? size.Height : size.Width;
    const std::int32_t height = sideways ? size.Width : size.Height;
    const ModeInfo* current = FindById(snapshot.modes, crtc.mode);
    // Returning the very same id is what lets PlanSwitch see that nothing has to change, even if
    // another mode has this size too.
    if (current && current->width == width && current->height == height) return crtc.mode;
    return PickMode(snapshot, crtc, width, height);
}

// The outputs of a saved CRTC that the server can still show there in that mode.
std::vector<Xid> OutputsStillThere(const Snapshot& snapshot, const CrtcSetting& saved,
                                   std::vector<std::string>& problems) {
    std::vector<Xid> kept;
    for (Xid id : saved.outputs) {
        const OutputInfo* output = FindById(snapshot.outputs, id);
        // A CRTC saved as off has mode 0, for which only the link between output and CRTC is
        // checked. Each dropped output adds its own problem.
        if (!output) {
            problems.push_back("выхода " + Hex(id) + " больше нет");
        } else if (!Contains(output->crtcs, saved.crtc) ||
                   (saved.mode && !Contains(output->modes, saved.mode))) {
            problems.push_back("монитор " + output->name + " больше не показывает свой режим");
        } else {
            kept.push_back(id);
        }
    }
    return kept;
}

}  // namespace

ScreenSize MillimetresFor(const Snapshot& snapshot, ScreenSize size) {
    // Rounds to the nearest millimetre: at 25.4 / 96 per pixel, 1920x1080 gives 508 x 286 (from
    // 285.75).
    return {static_cast<std::int32_t>(std::lround(size.Width * snapshot.mmPerPixelX)),
            static_cast<std::int32_t>(std::lround(size.Height * snapshot.mmPerPixelY))};
}

MonitorGeometry Footprint(const Snapshot& snapshot, const CrtcSetting& crtc) {
    const ModeInfo* mode = crtc.mode ? FindById(snapshot.modes, crtc.mode) : nullptr;
    // The position is kept even for a dark CRTC, so callers test the width, not the whole
    // rectangle.
    if (!mode) return {crtc.x, crtc.y, 0, 0};
    const bool sideways = Sideways(crtc.rotation);
    return {crtc.x, crtc.y, sideways ? mode->height : mode->width, sideways ? mode->width : mode->height};
}

const CrtcSetting* PrimaryCrtc(const Snapshot& snapshot) {
    // An output counts as lit only if its CRTC is in the snapshot and shows a known mode.
    const auto litCrtcOf = [&](const OutputInfo& output) -> const CrtcSetting* {
        const CrtcSetting* crtc = output.crtc ? FindCrtc(snapshot.current.crtcs, output.crtc) : nullptr;
        return crtc && Footprint(snapshot, *crtc).Width > 0 ? crtc : nullptr;
    };
    // A primary output that is unset, gone or dark falls through to the search below.
    if (const OutputInfo* primary = FindById(snapshot.outputs, snapshot.primaryOutput)) {
        if (const CrtcSetting* crtc = litCrtcOf(*primary)) return crtc;
    }
    // The first lit output is only remembered, since a later one may sit at the origin and win.
    const CrtcSetting* first = nullptr;
    for (const OutputInfo& output : snapshot.outputs) {
        const CrtcSetting* crtc = litCrtcOf(output);
        if (!crtc) continue;
        if (crtc->x == 0 && crtc->y == 0) return crtc;
        if (!first) first = crtc;
    }
    return first;
}

MonitorGeometry PrimaryMonitor(const Snapshot& snapshot) {
    if (const CrtcSetting* crtc = PrimaryCrtc(snapshot)) return Footprint(snapshot, *crtc);
    return {0, 0, snapshot.current.screen.Width, snapshot.current.screen.Height};
}

bool IsXwayland(const Snapshot& snapshot) {
    return std::any_of(snapshot.outputs.begin(), snapshot.outputs.end(),
                       [](const OutputInfo& output) { return output.name.starts_with("XWAYLAND"); });
}

std::optional<Settings> PlanSwitch(const Snapshot& snapshot, ScreenSize size) {
    if (IsXwayland(snapshot)) return std::nullopt;
    const CrtcSetting* primary = PrimaryCrtc(snapshot);
    if (!primary) return std::nullopt;
    const Xid primaryMode = ModeShowing(snapshot, *primary, size);
    if (primaryMode == 0) return std::nullopt;
    // Handing back the current configuration, not nullopt, makes StepsTo yield no steps.
    if (primaryMode == primary->mode) return snapshot.current;  // and so are its clones

    // Both primary and this rectangle come from the snapshot, so they keep describing the old
    // state while the loop alters the copy.
    const MonitorGeometry primaryArea = Footprint(snapshot, *primary);
    Settings target = snapshot.current;
    for (CrtcSetting& crtc : target.crtcs) {
        if (crtc.crtc == primary->crtc) {
            crtc.mode = primaryMode;
        } else if (Footprint(snapshot, crtc) == primaryArea) {
            // A clone without a mode of this size keeps its own and still counts in the box: if
            // the primary drops to 1280x720 beside a 1920x1080 clone, the screen stays 1920x1080.
            if (const Xid mode = ModeShowing(snapshot, crtc, size)) crtc.mode = mode;
        }
    }
    // Positions do not move. With a 1280x1024 monitor at x = 1920, shrinking the primary at the
    // origin from 1920x1080 to 1280x720 gives a screen of 3200x1024.
    const ScreenSize box = BoundingBox(snapshot, target.crtcs);
    if (box.Width > snapshot.maxScreen.Width || box.Height > snapshot.maxScreen.Height) return std::nullopt;
    target.screen = {std::max(box.Width, snapshot.minScreen.Width),
                     std::max(box.Height, snapshot.minScreen.Height)};
    // Keeping the millimetres as they are spares an unchanged screen a request caused by rounding
    // alone.
    if (target.screen == snapshot.current.screen) {
        target.millimetres = snapshot.current.millimetres;
    } else {
        target.millimetres = MillimetresFor(snapshot, target.screen);
    }
    return target;
}

Settings ChangedPart(const Settings& from, const Settings& to) {
    Settings changed{from.screen, from.millimetres, {}};
    for (const CrtcSetting& crtc : from.crtcs) {
        // The order of the arguments matters: the result holds the old settings, ready for
        // PlanRestore. A CRTC missing from `to` is left out.
        const CrtcSetting* later = FindCrtc(to.crtcs, crtc.crtc);
        if (later && !(*later == crtc)) changed.crtcs.push_back(crtc);
    }
    return changed;
}

void Merge(Settings& saved, const Settings& more) {
    for (const CrtcSetting& crtc : more.crtcs) {
        // The setting saved first wins: after changes from mode A to B and then to C, merging the
        // second keeps A.
        if (!FindCrtc(saved.crtcs, crtc.crtc)) saved.crtcs.push_back(crtc);
    }
}

RestorePlan PlanRestore(const Snapshot& snapshot, const Settings& saved) {
    // CRTCs that were not saved, or that are skipped below, keep their present setting.
    RestorePlan plan{snapshot.current, {}};
    for (const CrtcSetting& crtc : saved.crtcs) {
        CrtcSetting* now = FindCrtc(plan.target.crtcs, crtc.crtc);
        if (!now) {
            plan.problems.push_back("контроллера CRTC " + Hex(crtc.crtc) + " больше нет");
            continue;
        }
        // Mode 0 means off and needs no lookup, so a CRTC saved as off can be put back as such.
        if (crtc.mode && !FindById(snapshot.modes, crtc.mode)) {
            plan.problems.push_back("режима " + Hex(crtc.mode) + " контроллера CRTC " + Hex(crtc.crtc) +
                                    " больше нет");
            continue;
        }
        std::vector<Xid> outputs = OutputsStillThere(snapshot, crtc, plan.problems);
        // A mode with no output left to show it cannot be set, so the CRTC stays as it is now.
        if (crtc.mode && outputs.empty()) {
            plan.problems.push_back("у контроллера CRTC " + Hex(crtc.crtc) + " не осталось мониторов");
            continue;
        }
        *now = crtc;
        // The assignment above brought in the full saved list; the filtered one replaces it.
        now->outputs = std::move(outputs);
    }

    plan.target.screen = saved.screen;
    plan.target.millimetres = saved.millimetres;
    const ScreenSize box = BoundingBox(snapshot, plan.target.crtcs);
    // CRTCs left at their present setting may reach past the saved screen: with 1920x1080 saved
    // and a 1280x1024 monitor still lit at x = 1920, the screen becomes 3200x1080.
    if (box.Width > saved.screen.Width || box.Height > saved.screen.Height) {
        plan.target.screen = {std::max(box.Width, saved.screen.Width),
                              std::max(box.Height, saved.screen.Height)};
        plan.target.millimetres = MillimetresFor(snapshot, plan.target.screen);
        plan.problems.push_back("экран увеличен до " + std::to_string(plan.target.screen.Width) + "×" +
                                std::to_string(plan.target.screen.Height) +
                                ", чтобы на нём уместились все мониторы");
    }
    return plan;
}

std::vector<Step> StepsTo(const Snapshot& snapshot, const Settings& target) {
    // Holds pointers into target.crtcs, used only within this call.
    std::vector<const CrtcSetting*> later;
    std::vector<Step> steps;
    for (const CrtcSetting& crtc : target.crtcs) {
        const CrtcSetting* now = FindCrtc(snapshot.current.crtcs, crtc.crtc);
        if (!now || *now == crtc) continue;
        const MonitorGeometry area = Footprint(snapshot, *now);
        // The server refuses a screen that cuts off a lit CRTC, so only one that is dark or fits
        // the new size can wait. Growing from 1280x720 to 1920x1080 thus sets the screen first.
        if (area.Width == 0 || Fits(area, target.screen)) {
            later.push_back(&crtc);
        } else if (Fits(Footprint(snapshot, crtc), snapshot.current.screen)) {
            // Shrinking from 1920x1080 to 1280x720 goes the other way: the new mode fits the old
            // screen, so it is set before the screen shrinks.
            steps.push_back({Step::Kind::SetCrtc, crtc, {}, {}});
        } else {
            // Neither order works when a 1920x1080 screen turns into 1080x1920: the old picture is
            // too wide and the new one too tall. The CRTC is switched off, then lit again after
            // the resize.
            steps.push_back({Step::Kind::SetCrtc, CrtcSetting{crtc.crtc, 0, 0, 0, kRotate0, {}}, {}, {}});
            later.push_back(&crtc);
        }
    }
    if (!(target.screen == snapshot.current.screen) ||
        !(target.millimetres == snapshot.current.millimetres)) {
        steps.push_back({Step::Kind::SetScreen, {}, target.screen, target.millimetres});
    }
    for (const CrtcSetting* crtc : later) steps.push_back({Step::Kind::SetCrtc, *crtc, {}, {}});
    return steps;
}

}  // namespace crossword::randr
