#!/usr/bin/env bash
# onboard, the on-screen keyboard, under xfwm4 and its panel, which stack it
# (a window asking to stay above) over the full-screen crossword. With the
# letter pad the crossword asks it to hide: the board shows where onboard
# stood, and onboard shows again after Escape. Without the pad it stays
# shown:  on_screen_keyboard_e2e.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/session_bus.sh"
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
source "$(dirname "$0")/desktop.sh"
case_name=start
command -v onboard >/dev/null || cannot_start_x_server dummy "onboard is not installed"

# Whether onboard says over D-Bus that its keyboard is shown.
onboard_visible() {
    dbus-send --session --print-reply=literal --dest=org.onboard.Onboard /org/onboard/Onboard/Keyboard \
        org.freedesktop.DBus.Properties.Get string:org.onboard.Onboard.Keyboard string:Visible 2>/dev/null |
        grep -q 'boolean true'
}
onboard_hidden() { onboard_visible || return 0; return 1; }
# Sets keyboard to onboard's largest shown window, the keyboard itself.
find_keyboard() {
    local id w h best=0
    keyboard=
    for id in $(xdotool search --onlyvisible --pid "$onboard_pid" 2>/dev/null); do
        read -r _ _ w h < <(absolute_geometry "$id")
        ((w * h > best)) && best=$((w * h)) && keyboard=$id
    done
    ((best > 10000))
}

start_x_server dummy
start_desktop xfwm4
launch onboard
onboard_pid=${desktop_pids[-1]}
eventually onboard_visible || { fail "onboard did not show its keyboard"; exit 1; }
eventually find_keyboard || { fail "onboard shows no keyboard window"; exit 1; }

# The title and the first rows of the board, where onboard stands, looked
# at with the pointer.
board_points=("512 20" "300 100" "512 150" "700 200")

# letter pad | what onboard does while the crossword plays
cases=("--touch hides" "--no-touch stays")
for row in "${cases[@]}"; do
    read -r pad onboard <<<"$row"
    case_name="$pad"
    program_args=("$pad")
    start_program || continue
    eventually covers_the_monitor || fail "the window is $(window_geometry), not 1024x768+0+0"
    if [ "$onboard" = hides ]; then
        eventually onboard_hidden || fail "onboard still says it is shown"
        expect_crossword_at "${board_points[@]}"
    else
        sleep 1
        onboard_visible || fail "onboard hid itself without the letter pad"
        find_keyboard && viewable "$keyboard" || fail "onboard's keyboard is not shown"
    fi
    press_escape
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
    eventually onboard_visible || fail "onboard did not show its keyboard again"
    eventually find_keyboard || fail "onboard's keyboard window is not shown again"
done
[ "$failures" -eq 0 ]
