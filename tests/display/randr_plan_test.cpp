// What the switch and the restore plan for each layout of monitors, worked
// out from snapshots written by hand: no X server needed.
#include "randr_plan.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace crossword {

std::ostream& operator<<(std::ostream& out, ScreenSize s) { return out << s.Width << "x" << s.Height; }
std::ostream& operator<<(std::ostream& out, MonitorGeometry g) {
    return out << g.Width << "x" << g.Height << "+" << g.X << "+" << g.Y;
}

namespace randr {

void PrintTo(const CrtcSetting& c, std::ostream* out) {
    *out << "CRTC " << c.crtc << " mode " << c.mode << " at " << c.x << "," << c.y << " rotation "
         << c.rotation << " outputs";
    for (Xid o : c.outputs) *out << " " << o;
}

namespace {

// Modes: 1280 x 1024 at 60 Hz, 1024 x 768 at 75 Hz (listed first) and at
// 60 Hz, 800 x 600; 768 x 1024 for a monitor turned sideways.
constexpr Xid k1280 = 0x50, k1024at75 = 0x51, k1024 = 0x52, k800 = 0x53, k768x1024 = 0x54;
constexpr Xid kCrtcA = 0x10, kCrtcB = 0x11, kCrtcC = 0x12;
constexpr Xid kOutA = 0x20, kOutB = 0x21, kOutC = 0x22;
constexpr ScreenSize k1024x768{1024, 768};

const std::vector<Xid> kEveryMode{k1280, k1024at75, k1024, k800, k768x1024};

// A server of three outputs, A, B and C, each on its own CRTC, all off; A
// is primary. A millimetre is 4 pixels.
Snapshot Server() {
    Snapshot s;
    s.current.screen = {1280, 1024};
    s.current.millimetres = {320, 256};
    s.modes = {{k1280, 1280, 1024, 60.02},
               {k1024at75, 1024, 768, 75.03},
               {k1024, 1024, 768, 60.0},
               {k800, 800, 600, 60.32},
               {k768x1024, 768, 1024, 60.0}};
    s.outputs = {{kOutA, "A", 0, {kCrtcA}, kEveryMode},
                 {kOutB, "B", 0, {kCrtcB}, kEveryMode},
                 {kOutC, "C", 0, {kCrtcC}, kEveryMode}};
    s.current.crtcs = {
        {kCrtcA, 0, 0, 0, kRotate0, {}}, {kCrtcB, 0, 0, 0, kRotate0, {}}, {kCrtcC, 0, 0, 0, kRotate0, {}}};
    s.primaryOutput = kOutA;
    s.mmPerPixelX = s.mmPerPixelY = 0.25;
    return s;
}

CrtcSetting& Crtc(Snapshot& s, Xid id) { return s.current.crtcs[id - kCrtcA]; }
const CrtcSetting& Crtc(const Snapshot& s, Xid id) { return s.current.crtcs[id - kCrtcA]; }

// Lights output n (0: A) in that mode at (x, y), and fits the screen around
// every lit CRTC.
void Light(Snapshot& s, int n, Xid mode, int x, int y, std::uint16_t rotation = kRotate0) {
    CrtcSetting& crtc = s.current.crtcs[static_cast<std::size_t>(n)];
    crtc = {crtc.crtc, mode, x, y, rotation, {s.outputs[static_cast<std::size_t>(n)].id}};
    s.outputs[static_cast<std::size_t>(n)].crtc = crtc.crtc;
    s.current.screen = {};
    for (const CrtcSetting& c : s.current.crtcs) {
        const MonitorGeometry g = Footprint(s, c);
        s.current.screen.Width = std::max(s.current.screen.Width, g.X + g.Width);
        s.current.screen.Height = std::max(s.current.screen.Height, g.Y + g.Height);
    }
    s.current.millimetres = {s.current.screen.Width / 4, s.current.screen.Height / 4};
}

MonitorGeometry Area(const Snapshot& s, const Settings& settings, Xid crtc) {
    for (const CrtcSetting& c : settings.crtcs) {
        if (c.crtc == crtc) return Footprint(s, c);
    }
    return {};
}

// A layout, what the switch to 1024 x 768 makes of it, and which CRTCs it changes.
struct SwitchCase {
    const char* name;
    Snapshot before;
    MonitorGeometry primaryBefore;
    MonitorGeometry a, b;  // after the switch
    ScreenSize screen;
    std::vector<Xid> changed;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

std::vector<SwitchCase> SwitchCases() {
    std::vector<SwitchCase> cases;
    auto add = [&](const char* name, auto setUp, MonitorGeometry primaryBefore, MonitorGeometry a,
                   MonitorGeometry b, ScreenSize screen, std::vector<Xid> changed) {
        Snapshot s = Server();
        setUp(s);
        cases.push_back({name, s, primaryBefore, a, b, screen, changed});
    };
    add("single", [](Snapshot& s) { Light(s, 0, k1280, 0, 0); }, {0, 0, 1280, 1024}, {0, 0, 1024, 768}, {},
        {1024, 768}, {kCrtcA});
    add("clone",
        [](Snapshot& s) {
            Light(s, 0, k1280, 0, 0);
            Light(s, 1, k1280, 0, 0);
        },
        {0, 0, 1280, 1024}, {0, 0, 1024, 768}, {0, 0, 1024, 768}, {1024, 768}, {kCrtcA, kCrtcB});
    add("clone_without_1024x768",
        [](Snapshot& s) {
            s.outputs[1].modes = {k1280, k800};
            Light(s, 0, k1280, 0, 0);
            Light(s, 1, k1280, 0, 0);
        },
        {0, 0, 1280, 1024}, {0, 0, 1024, 768}, {0, 0, 1280, 1024}, {1280, 1024}, {kCrtcA});
    // A monitor at the primary's origin in another mode shows another
    // picture: no clone, it keeps its mode.
    add("at_the_origin_in_another_mode",
        [](Snapshot& s) {
            Light(s, 0, k1280, 0, 0);
            Light(s, 1, k800, 0, 0);
        },
        {0, 0, 1280, 1024}, {0, 0, 1024, 768}, {0, 0, 800, 600}, {1024, 768}, {kCrtcA});
    add("extended_right",
        [](Snapshot& s) {
            Light(s, 0, k1280, 0, 0);
            Light(s, 1, k1280, 1280, 0);
        },
        {0, 0, 1280, 1024}, {0, 0, 1024, 768}, {1280, 0, 1280, 1024}, {2560, 1024}, {kCrtcA});
    add("extended_left",
        [](Snapshot& s) {
            Light(s, 0, k1280, 1280, 0);
            Light(s, 1, k1280, 0, 0);
        },
        {1280, 0, 1280, 1024}, {1280, 0, 1024, 768}, {0, 0, 1280, 1024}, {2304, 1024}, {kCrtcA});
    add("extended_below",
        [](Snapshot& s) {
            Light(s, 0, k1280, 0, 1024);
            Light(s, 1, k1280, 0, 0);
        },
        {0, 1024, 1280, 1024}, {0, 1024, 1024, 768}, {0, 0, 1280, 1024}, {1280, 1792}, {kCrtcA});
    add("primary_not_first",
        [](Snapshot& s) {
            Light(s, 0, k1280, 0, 0);
            Light(s, 1, k1280, 1280, 0);
            s.primaryOutput = kOutB;
        },
        {1280, 0, 1280, 1024}, {0, 0, 1280, 1024}, {1280, 0, 1024, 768}, {2304, 1024}, {kCrtcB});
    add("no_primary_set_the_one_at_the_origin",
        [](Snapshot& s) {
            Light(s, 0, k1280, 1280, 0);
            Light(s, 1, k1280, 0, 0);
            s.primaryOutput = 0;
        },
        {0, 0, 1280, 1024}, {1280, 0, 1280, 1024}, {0, 0, 1024, 768}, {2560, 1024}, {kCrtcB});
    add("no_primary_none_at_the_origin_the_first_lit",
        [](Snapshot& s) {
            Light(s, 1, k1280, 0, 100);
            Light(s, 2, k1280, 1280, 0);
            s.primaryOutput = 0;
        },
        {0, 100, 1280, 1024}, {}, {0, 100, 1024, 768}, {2560, 1024}, {kCrtcB});
    add("primary_output_dark_the_one_at_the_origin",
        [](Snapshot& s) {
            Light(s, 1, k1280, 0, 0);
            Light(s, 2, k1280, 1280, 0);
        },
        {0, 0, 1280, 1024}, {}, {0, 0, 1024, 768}, {2560, 1024}, {kCrtcB});
    add("turned_sideways",
        [](Snapshot& s) { Light(s, 0, k1280, 0, 0, kRotate90); },  // 1024 x 1280 on the screen
        {0, 0, 1024, 1280}, {0, 0, 1024, 768}, {}, {1024, 768}, {kCrtcA});
    return cases;
}

class Switch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switch, PutsThePrimaryIn1024x768AndItsClonesWithIt) {
    const SwitchCase& c = GetParam();
    EXPECT_EQ(PrimaryMonitor(c.before), c.primaryBefore);
    const auto target = PlanSwitch(c.before, k1024x768);
    ASSERT_TRUE(target);
    EXPECT_EQ(Area(c.before, *target, kCrtcA), c.a);
    EXPECT_EQ(Area(c.before, *target, kCrtcB), c.b);
    EXPECT_EQ(target->screen, c.screen);
    EXPECT_EQ(target->millimetres, (ScreenSize{c.screen.Width / 4, c.screen.Height / 4}));

    // The saved part is what the CRTCs were before, the screen too.
    const Settings changed = ChangedPart(c.before.current, *target);
    EXPECT_EQ(changed.screen, c.before.current.screen);
    EXPECT_EQ(changed.millimetres, c.before.current.millimetres);
    std::vector<Xid> changedIds;
    for (const CrtcSetting& crtc : changed.crtcs) {
        changedIds.push_back(crtc.crtc);
        EXPECT_EQ(crtc, Crtc(c.before, crtc.crtc));
    }
    EXPECT_EQ(changedIds, c.changed);

    // Restoring that into the switched server gives back the layout exactly.
    Snapshot switched = c.before;
    switched.current = *target;
    const RestorePlan restore = PlanRestore(switched, changed);
    EXPECT_EQ(restore.target, c.before.current);
    EXPECT_TRUE(restore.problems.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, Switch, ::testing::ValuesIn(SwitchCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Switch, KeepsTheRefreshRateOrTheNearest) {
    for (const auto& [from, to] : {std::pair{k1280, k1024}, std::pair{k800, k1024}}) {
        Snapshot s = Server();
        Light(s, 0, from, 0, 0);
        const auto target = PlanSwitch(s, k1024x768);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->crtcs[0].mode, to);
    }
    Snapshot s = Server();
    s.modes[0].rate = 75.0;  // 1280 x 1024 at 75 Hz
    Light(s, 0, k1280, 0, 0);
    EXPECT_EQ(PlanSwitch(s, k1024x768)->crtcs[0].mode, k1024at75);
}

TEST(Switch, ChangesNothingWhenThePrimaryIsAlreadyIn1024x768) {
    for (Xid mode : {k1024, k1024at75}) {
        Snapshot s = Server();
        Light(s, 0, mode, 0, 0);
        Light(s, 1, k1280, 1024, 0);
        s.current.screen = {4000, 2000};  // larger than the monitors: left so
        const auto target = PlanSwitch(s, k1024x768);
        ASSERT_TRUE(target);
        EXPECT_EQ(*target, s.current);
        EXPECT_TRUE(StepsTo(s, *target).empty());
    }
}

TEST(Switch, RefusedWithoutSuchAModeOrScreenRoomOrMonitor) {
    Snapshot noMode = Server();
    noMode.outputs[0].modes = {k1280, k800};
    Light(noMode, 0, k1280, 0, 0);
    EXPECT_FALSE(PlanSwitch(noMode, k1024x768));

    // A CRTC showing two outputs takes only a mode both have.
    Snapshot twoOutputs = Server();
    twoOutputs.outputs[1].modes = {k1280, k1024at75};
    Light(twoOutputs, 0, k1280, 0, 0);
    twoOutputs.current.crtcs[0].outputs = {kOutA, kOutB};
    EXPECT_EQ(PlanSwitch(twoOutputs, k1024x768)->crtcs[0].mode, k1024at75);
    twoOutputs.outputs[1].modes = {k1280};
    EXPECT_FALSE(PlanSwitch(twoOutputs, k1024x768));

    Snapshot tooLarge = Server();
    Light(tooLarge, 0, k1280, 0, 0);
    tooLarge.maxScreen = {1000, 1000};
    EXPECT_FALSE(PlanSwitch(tooLarge, k1024x768));

    EXPECT_FALSE(PlanSwitch(Server(), k1024x768));  // nothing lit

    // Xwayland's outputs only pretend to switch.
    Snapshot xwayland = Server();
    xwayland.outputs[0].name = "XWAYLAND0";
    Light(xwayland, 0, k1280, 0, 0);
    EXPECT_FALSE(PlanSwitch(xwayland, k1024x768));
    EXPECT_EQ(PrimaryMonitor(Server()), (MonitorGeometry{0, 0, 1280, 1024}));
}

// The server takes a screen only if every lit CRTC fits it, and a CRTC only
// if it fits the screen: the order of the requests matters.
TEST(Steps, NeverLeaveACrtcOutsideTheScreen) {
    using Kind = Step::Kind;
    struct Case {
        const char* name;
        void (*setUp)(Snapshot&);
        std::vector<std::pair<Kind, Xid>> steps;  // the CRTC of each SetCrtc, 0 when it goes dark
    };
    const Case cases[] = {
        // Smaller: the CRTC shrinks in place first, then the screen.
        {"single",
         [](Snapshot& s) { Light(s, 0, k1280, 0, 0); },
         {{Kind::SetCrtc, kCrtcA}, {Kind::SetScreen, 0}}},
        // The primary at the right edge shrinks within the present screen first.
        {"extended_left",
         [](Snapshot& s) {
             Light(s, 0, k1280, 1280, 0);
             Light(s, 1, k1280, 0, 0);
         },
         {{Kind::SetCrtc, kCrtcA}, {Kind::SetScreen, 0}}},
        // Larger: the screen first, then the CRTC.
        {"800x600",
         [](Snapshot& s) { Light(s, 0, k800, 0, 0); },
         {{Kind::SetScreen, 0}, {Kind::SetCrtc, kCrtcA}}},
    };
    for (const Case& c : cases) {
        Snapshot s = Server();
        c.setUp(s);
        const auto target = PlanSwitch(s, k1024x768);
        ASSERT_TRUE(target) << c.name;
        std::vector<std::pair<Kind, Xid>> steps;
        for (const Step& step : StepsTo(s, *target)) {
            steps.emplace_back(step.kind, step.kind == Kind::SetCrtc ? step.crtc.crtc : 0);
        }
        EXPECT_EQ(steps, c.steps) << c.name;
    }
}

TEST(Steps, DarkenACrtcThatFitsNeitherScreen) {
    // Now A and B side by side in 800 x 600 (a screen 2100 x 600); then A
    // in 1280 x 1024 with B below it (a screen 1280 x 2048). B fits neither
    // the new screen where it is nor the present one where it goes.
    Snapshot s = Server();
    Light(s, 0, k800, 0, 0);
    Light(s, 1, k800, 1300, 0);
    Settings target = s.current;
    target.crtcs[0].mode = k1280;
    target.crtcs[1] = {kCrtcB, k1280, 0, 1024, kRotate0, {kOutB}};
    target.screen = {1280, 2048};
    const std::vector<Step> steps = StepsTo(s, target);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].kind, Step::Kind::SetCrtc);
    EXPECT_EQ(steps[0].crtc, (CrtcSetting{kCrtcB, 0, 0, 0, kRotate0, {}}));
    EXPECT_EQ(steps[1].kind, Step::Kind::SetScreen);
    EXPECT_EQ(steps[1].screen, (ScreenSize{1280, 2048}));
    EXPECT_EQ(steps[2].crtc, target.crtcs[0]);
    EXPECT_EQ(steps[3].crtc, target.crtcs[1]);
}

// What another client did meanwhile: the restore puts back what the server
// still can show and names the rest.
TEST(Restore, PutsBackWhatIsStillThereAndNamesTheRest) {
    Snapshot before = Server();
    Light(before, 0, k1280, 0, 0);
    Light(before, 1, k1280, 0, 0);  // a clone
    const Settings saved = ChangedPart(before.current, *PlanSwitch(before, k1024x768));
    ASSERT_EQ(saved.crtcs.size(), 2u);

    struct Case {
        const char* name;
        void (*meanwhile)(Snapshot&);
        MonitorGeometry a, b;
        std::size_t problems;
    };
    const Case cases[] = {
        {"nothing", [](Snapshot&) {}, {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, 0},
        {"primary_to_800x600",
         [](Snapshot& s) { Light(s, 0, k800, 0, 0); },
         {0, 0, 1280, 1024},
         {0, 0, 1280, 1024},
         0},
        {"clone_switched_off",
         [](Snapshot& s) {
             Crtc(s, kCrtcB) = {kCrtcB, 0, 0, 0, kRotate0, {}};
             s.outputs[1].crtc = 0;
         },
         {0, 0, 1280, 1024},
         {0, 0, 1280, 1024},
         0},
        {"clone_output_unplugged",
         [](Snapshot& s) { s.outputs.erase(s.outputs.begin() + 1); },
         {0, 0, 1280, 1024},
         {0, 0, 1024, 768},
         2},
        {"clone_crtc_gone",
         [](Snapshot& s) { s.current.crtcs.erase(s.current.crtcs.begin() + 1); },
         {0, 0, 1280, 1024},
         {},
         1},
        {"mode_gone",
         [](Snapshot& s) { s.modes.erase(s.modes.begin()); },
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         2},
        {"clone_cannot_show_the_mode",
         [](Snapshot& s) { s.outputs[1].modes = {k1024}; },
         {0, 0, 1280, 1024},
         {0, 0, 1024, 768},
         2},
    };
    for (const Case& c : cases) {
        Snapshot now = before;
        now.current = *PlanSwitch(before, k1024x768);
        c.meanwhile(now);
        const RestorePlan plan = PlanRestore(now, saved);
        EXPECT_EQ(Area(now, plan.target, kCrtcA), c.a) << c.name;
        EXPECT_EQ(Area(now, plan.target, kCrtcB), c.b) << c.name;
        EXPECT_EQ(plan.problems.size(), c.problems) << c.name;
        EXPECT_EQ(plan.target.screen, (ScreenSize{1280, 1024})) << c.name;
    }
}

TEST(Restore, GrowsTheScreenForAMonitorLitMeanwhile) {
    Snapshot before = Server();
    Light(before, 0, k1280, 0, 0);
    const Settings saved = ChangedPart(before.current, *PlanSwitch(before, k1024x768));
    Snapshot now = before;
    now.current = *PlanSwitch(before, k1024x768);
    Light(now, 2, k1280, 1024, 0);  // another client lights C beside the switched A

    const RestorePlan plan = PlanRestore(now, saved);
    EXPECT_EQ(Area(now, plan.target, kCrtcA), (MonitorGeometry{0, 0, 1280, 1024}));
    EXPECT_EQ(plan.target.screen, (ScreenSize{2304, 1024}));
    EXPECT_EQ(plan.target.millimetres, (ScreenSize{576, 256}));
    EXPECT_EQ(plan.problems.size(), 1u);
}

TEST(Merge, KeepsTheFirstSavedSettingOfEachCrtc) {
    Settings saved{{1280, 1024}, {320, 256}, {{kCrtcA, k1280, 0, 0, kRotate0, {kOutA}}}};
    Merge(saved, {{1024, 768},
                  {256, 192},
                  {{kCrtcA, k1024, 0, 0, kRotate0, {kOutA}}, {kCrtcB, k800, 0, 0, kRotate0, {kOutB}}}});
    EXPECT_EQ(
        saved,
        (Settings{{1280, 1024},
                  {320, 256},
                  {{kCrtcA, k1280, 0, 0, kRotate0, {kOutA}}, {kCrtcB, k800, 0, 0, kRotate0, {kOutB}}}}));
}

}  // namespace
}  // namespace randr
}  // namespace crossword
