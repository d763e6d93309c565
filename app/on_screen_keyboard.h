// Onboard, the on-screen keyboard, asks its window manager to keep it above
// other windows, and xfwm4 stacks such windows over a full-screen window:
// it would cover the board. While the letter pad types for the pupil, the
// program asks onboard over its D-Bus interface to hide, and to show itself
// again at the end if it was shown. Where no onboard runs, nothing happens.
#pragma once

#include <QObject>

namespace crossword {

class OnScreenKeyboardAway : public QObject {
public:
    OnScreenKeyboardAway();
    ~OnScreenKeyboardAway() override;
    OnScreenKeyboardAway(const OnScreenKeyboardAway&) = delete;
    OnScreenKeyboardAway& operator=(const OnScreenKeyboardAway&) = delete;

private:
    void Hide();

    bool hidden_ = false;  // it was shown, and asked to hide
};

}  // namespace crossword
