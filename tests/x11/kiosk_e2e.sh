#!/usr/bin/env bash
# The crossword with no window manager, as in a kiosk session:
#   kiosk_e2e.sh PROGRAM SCREEN_PROBE
# Other programs' windows mapped after it (one before it too) come above it
# for a moment only: it raises itself over each, and its hint stays above it
# all the while. Escape ends it.
set -uo pipefail
program=$1
screen_probe=$2
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
source "$(dirname "$0")/desktop.sh"
case_name=kiosk

start_x_server dummy
reset_display
wm_running && fail "a window manager runs"
xterms=()
trap 'for pid in "${xterms[@]}"; do kill "$pid" 2>/dev/null; done; stop_x_server' EXIT
# An xterm at GEOMETRY, shown: xterm_window is its window.
xterm_shown() {
    open_xterm "$1"
    xterms+=("$xterm_pid")
    eventually find_xterm || fail "xterm did not open a window"
}

xterm_shown 60x10+50+50
start_program || exit 1
eventually covers_the_monitor || fail "the window is $(window_geometry), not 1024x768+0+0"
points=("0 0" "1023 767" "100 100" "683 709" "512 384")
expect_crossword_at "${points[@]}"

case_name="kiosk, windows mapped after it"
for geometry in 80x24+100+100 40x5+600+500; do
    xterm_shown "$geometry"
    expect_crossword_at "${points[@]}" "620 510"
done

case_name="kiosk, hint"
xdotool mousemove 683 709 click 1
dialog=
eventually find_dialog Подсказка || fail "the hint did not open"
if [ -n "$dialog" ]; then
    read -r dx dy dw dh < <(absolute_geometry "$dialog")
    centre="$((dx + dw / 2)) $((dy + dh / 2))"
    # shellcheck disable=SC2086
    expect_window_at $centre "$dialog" "the hint"
    xterm_shown 200x80+0+0
    expect_crossword_at "0 0" "1023 767"
    # shellcheck disable=SC2086
    expect_window_at $centre "$dialog" "the hint"
    xdotool windowfocus --sync "$dialog" key Return
    eventually dialog_closed || fail "Return did not close the hint"
    expect_crossword_at "0 0" "1023 767" "512 384"
fi

case_name="kiosk, Escape"
press_escape
wait_for_exit
expect "the exit code" 0 "$exit_code"
eventually screen_is "$start_mode" || fail "the screen stayed $(screen_size), not back at $start_mode"
[ "$failures" -eq 0 ]
