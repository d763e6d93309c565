// What the full-screen window asks its window manager again, for what each
// kind of window manager reports of it in turn; and that a request the
// window manager keeps undoing is not asked again and again.
#include <gtest/gtest.h>

#include <vector>

#include "full_screen_policy.h"

namespace crossword {
namespace {

using Request = WindowManagerRequest;
// Picks which of the policy's three reporting methods a step calls. Each script in the table
// starts with Mapped, so the policy is always told of the mapping before any change or activation.
enum class Moment { Mapped, Changed, Activated };

// Three ids whose only needed property is that they differ. Two foreign windows are needed because
// the policy may answer again when a different window comes forward, while a second report with
// the same one active gets None.
constexpr std::uint32_t Crossword = 0x600006;
constexpr std::uint32_t Xterm = 0xc0000c;
constexpr std::uint32_t Editor = 0xe0000c;

// One call to the policy and the answer it must give.
struct Step {
    Moment moment;
    // A complete report, not a difference from the step before: a flag left out of the braces has
    // its default here, even if the previous step set it.
    WindowManagerView view;
    Request expected;
};

// The steps of a case run in order on one policy object, so an expected answer depends on the
// steps before it. The same view can rightly give Raise in one step and None in the next;
// inserting or moving a step may change what the later ones should expect.
struct Case {
    // Shown in the trace of a failure, so it should tell the cases apart.
    const char* name;
    std::vector<Step> steps;
};

// The view with the crossword active, and with another window active.
WindowManagerView Own(WindowManagerView view) {
    // Id and flag are set together, so that a view never has the crossword's id without Active.
    // The view is a copy, which lets the table pass a braced temporary.
    view.ActiveWindow = Crossword;
    view.Active = true;
    return view;
}
// Leaves Active as it came, which in this file is always its default. Passing Editor brings a
// second foreign window forward; one case passes 0, the id of none of the three windows, for the
// time between mapping and activation.
WindowManagerView Other(WindowManagerView view, std::uint32_t active = Xterm) {
    view.ActiveWindow = active;
    return view;
}

// For example, in "drops above when another window is activated" Xterm comes forward without
// "above" and the answer is Above; the same view again gives None. Once "above" is reported back,
// its loss to Editor gives Above a second time. Designated initializers must follow the order in
// which WindowManagerView declares its fields.
const Case Cases[] = {
    {"keeps both states; a panel above the above layer is no reason to ask",
     {{Moment::Mapped, Own({.FullScreen = true, .Above = true, .AboveSupported = true}), Request::None},
      {Moment::Changed, Other({.FullScreen = true, .Above = true, .AboveSupported = true, .Covered = true}),
       Request::None}}},
    {"drops above beside full screen as it maps the window, and names it no more",
     {{Moment::Mapped, Own({.FullScreen = true, .AboveSupported = true}), Request::AboveThenFullScreen},
      {Moment::Changed, Own({.AboveSupported = true}), Request::None},  // full screen off for a moment
      {Moment::Changed, Own({.FullScreen = true, .AboveSupported = true}), Request::None},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true}), Request::None},
      {Moment::Activated, Own({.FullScreen = true, .AboveSupported = true}), Request::None}}},
    {"drops above when another window is activated",
     {{Moment::Mapped, Own({.FullScreen = true, .Above = true, .AboveSupported = true}), Request::None},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true, .Covered = true}), Request::Above},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true, .Covered = true}), Request::None},
      {Moment::Changed, Other({.FullScreen = true, .Above = true, .AboveSupported = true}), Request::None},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true}, Editor), Request::Above}}},
    {"keeps its panels above the above layer, and offers a layer above them",
     {{Moment::Mapped,
       Own({.FullScreen = true, .Above = true, .AboveSupported = true, .LayersOffered = true}),
       Request::None},
      {Moment::Changed,
       Other({.FullScreen = true,
              .Above = true,
              .AboveSupported = true,
              .LayersOffered = true,
              .Covered = true}),
       Request::LayerAboveDocks},
      // In that layer the window is no longer named "above": not asked again.
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true, .LayersOffered = true}),
       Request::None},
      {Moment::Changed,
       Other({.FullScreen = true,
              .Above = true,
              .AboveSupported = true,
              .LayersOffered = true,
              .Covered = true},
             Editor),
       Request::LayerAboveDocks}}},
    {"never grants above: raised once for each window that comes above it",
     {{Moment::Mapped, Own({.FullScreen = true, .AboveSupported = true}), Request::AboveThenFullScreen},
      {Moment::Changed, Own({.FullScreen = true, .AboveSupported = true, .Covered = true}), Request::Raise},
      {Moment::Changed, Own({.FullScreen = true, .AboveSupported = true, .Covered = true}), Request::None},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true, .Covered = true}),
       Request::Raise}}},
    {"takes full screen from a window while another is active: asked again on activation only",
     {{Moment::Mapped, Own({.FullScreen = true, .Above = true}), Request::None},
      {Moment::Changed, Other({.Above = true, .Covered = true}), Request::None},
      {Moment::Changed, Own({.Above = true}), Request::FullScreen},
      {Moment::Changed, Own({.Above = true}), Request::None},
      {Moment::Activated, Own({.Above = true}), Request::FullScreen}}},
    {"drops above beside full screen only after the window is mapped and activated",
     {{Moment::Mapped, Other({.FullScreen = true, .Above = true, .AboveSupported = true}, 0), Request::None},
      {Moment::Activated, Own({.FullScreen = true, .Above = true, .AboveSupported = true}), Request::None},
      {Moment::Changed, Own({.FullScreen = true, .AboveSupported = true}), Request::AboveThenFullScreen},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true, .Covered = true}),
       Request::Raise}}},
    {"takes full screen away when asked for above: above is not asked again",
     {{Moment::Mapped, Own({.FullScreen = true, .Above = true, .AboveSupported = true}), Request::None},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true, .Covered = true}), Request::Above},
      {Moment::Changed, Other({.Above = true, .AboveSupported = true}), Request::None},
      {Moment::Activated, Own({.Above = true, .AboveSupported = true}), Request::FullScreen},
      {Moment::Changed, Own({.FullScreen = true, .AboveSupported = true}), Request::None},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true}, Editor), Request::None}}},
    {"lays full screen out off the primary monitor's place",
     {{Moment::Mapped, Own({.FullScreen = true, .AboveSupported = true, .Misplaced = true}),
       Request::AboveThenFullScreen},
      {Moment::Changed, Own({.FullScreen = true, .AboveSupported = true, .Misplaced = true}),
       Request::FullScreenAnew},
      {Moment::Changed, Own({.AboveSupported = true}), Request::None},  // full screen off for a moment
      {Moment::Changed, Own({.FullScreen = true, .AboveSupported = true, .Misplaced = true}),
       Request::None}}},
};

// The hint takes "above" away while it shows; as it closes, the window
// manager may report the state before it has "above" again.
TEST(FullScreenPolicy, AfterAMessageAsksForAboveAgainWithoutTakingItForDropped) {
    // The answer is told from that of a real drop by comparison with the table: there, a Changed
    // report of fullScreenOnly right after both states were held gives AboveThenFullScreen. Here
    // the loss follows MessageShown, so plain Above is expected.
    FullScreenPolicy policy;
    const WindowManagerView both = Own({.FullScreen = true, .Above = true, .AboveSupported = true});
    const WindowManagerView fullScreenOnly = Own({.FullScreen = true, .AboveSupported = true});
    EXPECT_EQ(static_cast<int>(Request::None), static_cast<int>(policy.Mapped(both)));
    // Has to come before the activation, since this call is what tells the policy that the coming
    // loss of "above" is its own doing.
    policy.MessageShown();
    EXPECT_EQ(static_cast<int>(Request::Above), static_cast<int>(policy.Activated(fullScreenOnly)));
    // The grant is reported, so nothing is left to ask. The last expectation then shows that
    // "above" was not given up: in the table's second case, where it was missing from the mapping
    // on, the same view with Xterm active gets None.
    EXPECT_EQ(static_cast<int>(Request::None), static_cast<int>(policy.Changed(both)));
    // Dropped again once another window is active: asked again.
    EXPECT_EQ(static_cast<int>(Request::Above),
              static_cast<int>(policy.Changed(Other({.FullScreen = true, .AboveSupported = true}))));
}

// Plays each script against the policy and compares every answer.
TEST(FullScreenPolicy, AsksAgainWhatEachKindOfWindowManagerDropsOnceAtATime) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        // A new policy for each case, since it remembers what it has asked and seen; one shared
        // object would make the answers depend on the order of the table.
        FullScreenPolicy policy;
        int step = 0;
        for (const auto& [moment, view, expected] : c.steps) {
            // Steps are numbered from 1 in a failure's trace. The unqualified name finds
            // GoogleTest's namespace only as long as no header included here declares
            // crossword::testing, as fake_display.h does.
            SCOPED_TRACE(testing::Message() << "step " << ++step);
            // Whatever is neither Mapped nor Activated goes to Changed, so a new Moment needs its
            // own branch here.
            const Request asked = moment == Moment::Mapped      ? policy.Mapped(view)
                                  : moment == Moment::Activated ? policy.Activated(view)
                                                                : policy.Changed(view);
            // A mismatch doesn't stop the case, and later steps run on the state it left; read the
            // first failing step first. The casts make a failure print plain numbers.
            EXPECT_EQ(static_cast<int>(expected), static_cast<int>(asked));
        }
    }
}

}  // namespace
}  // namespace crossword
