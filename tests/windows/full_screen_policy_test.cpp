// What the full-screen window asks its window manager again, for what each
// kind of window manager reports of it in turn, and at which moments; that a
// request the window manager keeps undoing is not asked again and again; and
// what it does with no window manager at all.
#include <gtest/gtest.h>

#include <vector>

#include "full_screen_policy.h"

namespace crossword {
namespace {

using Request = WindowManagerRequest;
// The moments as the cases name them: activated, it has the keys again.
enum class Moment { Mapped, Changed, Activated, Deactivated };

// The ids need only differ from one another and from 0, which stands for no window: the cases turn
// on which window is active or covering, not on the numbers themselves.
constexpr std::uint32_t Crossword = 0x600006;
constexpr std::uint32_t Xterm = 0xc0000c;
constexpr std::uint32_t Editor = 0xe0000c;

// One call to the policy: when it is asked, what it is shown, and what it must answer. The answer
// depends on the steps before it as well, since all the steps of a case go to the same policy. The
// view's HasKeyboard is not final, because the test sets it again from the moment.
struct Step {
    Moment moment;
    WindowManagerView view;
    Request expected;
};

// The steps are played in order from a policy that has seen nothing, so moving or removing one can
// change what the later ones should expect. The name appears in the trace of a failure.
struct Case {
    const char* name;
    std::vector<Step> steps;
};

// The view with the crossword active, and with another window active.
WindowManagerView Own(WindowManagerView view) {
    // The view is taken by value, so a case can pass a braced list and get it back completed.
    // These three fields are set together, which keeps the active id, the active flag and the
    // keyboard in agreement.
    view.ActiveWindow = Crossword;
    view.Active = true;
    view.HasKeyboard = true;
    return view;
}
// Sets only the active id; Active and HasKeyboard stay as the caller's list left them. A case
// passes Editor where a window other than the xterm must become active, and 0 where no window is
// active yet.
WindowManagerView Other(WindowManagerView view, std::uint32_t active = Xterm) {
    view.ActiveWindow = active;
    return view;
}
// With no window manager: `covering` stands above it (0 for none).
WindowManagerView Unmanaged(std::uint32_t covering) {
    // Both covering fields come from one argument, so they cannot disagree: 0 gives Covered false
    // with id 0, Xterm gives Covered true with the xterm's id. Designated initializers must follow
    // the order in which the struct declares its fields, here and in the table below.
    return {
        .Covered = covering != 0, .NoWindowManager = true, .CoveringWindow = covering, .HasKeyboard = true};
}

// An expected request is not applied to the next view: each case writes out the window manager's
// reaction itself. In the case where another window is activated, step 2 lacks "above" and expects
// Above; step 3 still lacks it and expects None, as it was just asked; step 4 reports it granted;
// step 5 has lost it again with the editor active, so Above is expected once more.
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
    {"asks nothing anew when it loses the keys, and everything when it gets them",
     {{Moment::Mapped, Own({.FullScreen = true, .Above = true, .AboveSupported = true}), Request::None},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true, .Covered = true}), Request::Above},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true, .Covered = true}), Request::None},
      {Moment::Deactivated, Other({.FullScreen = true, .AboveSupported = true, .Covered = true}),
       Request::None},
      {Moment::Activated, Own({.FullScreen = true, .AboveSupported = true}), Request::Above}}},
    {"asks nothing while a modal message of its own is open, and anew once it closes",
     {{Moment::Mapped, Own({.FullScreen = true, .Above = true, .AboveSupported = true}), Request::None},
      {Moment::Changed,
       Other({.FullScreen = true, .AboveSupported = true, .Covered = true, .ModalMessageOpen = true}),
       Request::None},
      {Moment::Activated, Own({.FullScreen = true, .AboveSupported = true, .ModalMessageOpen = true}),
       Request::None},
      {Moment::Changed, Other({.FullScreen = true, .AboveSupported = true, .Covered = true}),
       Request::Above}}},
    {"asks nothing while it has dropped its on-top flag for a message",
     {{Moment::Mapped, Own({.FullScreen = true, .AboveSupported = true, .OnTopDropped = true}),
       Request::None},
      {Moment::Changed, Own({.FullScreen = true, .AboveSupported = true, .OnTopDropped = true}),
       Request::None},
      {Moment::Changed, Own({.FullScreen = true, .AboveSupported = true}), Request::Above}}},
    {"without a window manager asks it nothing, and raises itself once over each window above it",
     {{Moment::Mapped, Unmanaged(0), Request::None},
      {Moment::Changed, Unmanaged(Xterm), Request::RaiseOverAll},
      {Moment::Changed, Unmanaged(0), Request::None},
      // The xterm raises itself again: not fought.
      {Moment::Changed, Unmanaged(Xterm), Request::None},
      {Moment::Changed, Unmanaged(Editor), Request::RaiseOverAll},
      {Moment::Changed, Unmanaged(Xterm), Request::RaiseOverAll},
      {Moment::Activated, Unmanaged(Xterm), Request::RaiseOverAll}}},
    {"without a window manager raises itself with its message open too",
     {{Moment::Mapped, Unmanaged(0), Request::None},
      {Moment::Changed,
       [] {
           // A lambda called on the spot, because Unmanaged takes only the covering id and this
           // step needs two more fields set.
           WindowManagerView view = Unmanaged(Xterm);
           // Under a window manager either of these flags keeps the policy silent, as the two
           // cases before these show. Here both are set and the raise is still expected.
           view.OnTopDropped = view.ModalMessageOpen = true;
           return view;
       }(),
       Request::RaiseOverAll}}},
    {"without a window manager raises itself over a window there before it",
     {{Moment::Mapped, Unmanaged(Xterm), Request::RaiseOverAll}}},
};

// Turns the four moments of the cases into the three the policy knows.
WindowMoment PolicyMoment(Moment moment) {
    switch (moment) {
        case Moment::Mapped:
            return WindowMoment::Mapped;
        case Moment::Changed:
            return WindowMoment::Changed;
        // Gaining and losing the keys are one moment to the policy, so only HasKeyboard in the
        // view tells them apart. The table's loop must therefore set that field to match.
        case Moment::Activated:
        case Moment::Deactivated:
            return WindowMoment::ActivationChanged;
    }
    // Each enumerator has returned by now; this keeps the function from running off its end on a
    // value outside the enum.
    return WindowMoment::Changed;
}

// The hint takes "above" away while it shows; as it closes, the window
// manager may report the state before it has "above" again.
TEST(FullScreenPolicy, AfterAMessageAsksForAboveAgainWithoutTakingItForDropped) {
    // One policy takes all five calls, and their order is what is tested: each answer rests on
    // what the policy was shown before.
    FullScreenPolicy policy;
    const WindowManagerView both = Own({.FullScreen = true, .Above = true, .AboveSupported = true});
    const WindowManagerView fullScreenOnly = Own({.FullScreen = true, .AboveSupported = true});
    // Differs from the granted state in one flag only, so full screen and "above" both still read
    // as true while the message is open.
    WindowManagerView messageOpen = both;
    messageOpen.OnTopDropped = true;
    // The casts to int make a failure print the two requests as plain numbers.
    EXPECT_EQ(static_cast<int>(Request::None), static_cast<int>(policy.At(WindowMoment::Mapped, both)));
    EXPECT_EQ(static_cast<int>(Request::None),
              static_cast<int>(policy.At(WindowMoment::Changed, messageOpen)));
    // Own has set HasKeyboard, so this is the window getting the keys back. Full screen is still
    // on and only "above" is missing, hence plain Above and not AboveThenFullScreen.
    EXPECT_EQ(static_cast<int>(Request::Above),
              static_cast<int>(policy.At(WindowMoment::ActivationChanged, fullScreenOnly)));
    // The request has been granted, so nothing is left to ask. This report also stands between the
    // two requests for "above": the next call finds it lost anew, not merely still missing.
    EXPECT_EQ(static_cast<int>(Request::None), static_cast<int>(policy.At(WindowMoment::Changed, both)));
    // Dropped again once another window is active: asked again.
    EXPECT_EQ(static_cast<int>(Request::Above),
              static_cast<int>(
                  policy.At(WindowMoment::Changed, Other({.FullScreen = true, .AboveSupported = true}))));
}

// Plays every case of the table, feeding each step's view to the policy and comparing the single
// request it returns.
TEST(FullScreenPolicy, AsksAgainWhatEachKindOfWindowManagerDropsOnceAtATime) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, as the policy remembers what it has asked; one shared by all
        // would carry requests from one case into the next.
        FullScreenPolicy policy;
        int step = 0;
        for (const auto& [moment, view, expected] : c.steps) {
            // Steps count from 1 in the trace, as the counter is raised before it is printed.
            SCOPED_TRACE(testing::Message() << "step " << ++step);
            // The table is const, so the keyboard field is changed in a copy.
            WindowManagerView seen = view;
            // Deactivated gives false and Activated gives true, whatever the view says; Mapped and
            // Changed keep the view's own value. Without this the policy could not tell the two
            // activation moments apart.
            seen.HasKeyboard =
                moment != Moment::Deactivated && (view.HasKeyboard || moment == Moment::Activated);
            const Request asked = policy.At(PolicyMoment(moment), seen);
            // A mismatch does not end the case: the later steps still run on the same policy, so
            // the first failing step is the one to look at.
            EXPECT_EQ(static_cast<int>(expected), static_cast<int>(asked));
        }
    }
}

}  // namespace
}  // namespace crossword
