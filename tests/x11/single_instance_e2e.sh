#!/usr/bin/env bash
# Two starts on one display:  single_instance_e2e.sh PROGRAM SCREEN_PROBE
# The second brings the running crossword to the front (its message too,
# when one is open) and ends with status 0, without touching the display;
# one killed leaves nothing that stops the next start.
set -uo pipefail
program=$1
screen_probe=$2
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
source "$(dirname "$0")/desktop.sh"
start_x_server dummy

crossword_windows() { xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | wc -l; }
second_start() {
    local status
    timeout 10 "$program" >"$x_server_dir/second.out" 2>&1
    status=$?
    expect "the second start's status" 0 "$status"
    [ "$status" = 0 ] || cat "$x_server_dir/second.out" >&2
}

case_name="second start"
reset_display
start_program || exit 1
switched=$(randr_time)
# Another program's window comes above the crossword (no window manager:
# the last one mapped is on top).
open_xterm 40x10+100+100
eventually find_xterm || fail "xterm did not open"
shows_at 200 150 "$window" && fail "xterm did not come above the crossword"
second_start
expect "the RandR change time" "$switched" "$(randr_time)"
expect "the screen" 1024x768 "$(screen_size)"
expect "the crossword windows" 1 "$(crossword_windows)"
eventually shows_at 200 150 "$window" || fail "the crossword did not come to the front"
eventually has_focus "$window" || fail "the crossword did not get the keyboard"

case_name="second start over the hint"
open_hint
find_dialog Подсказка || fail "no hint"
find_xterm
xdotool windowraise "$xterm_window"
shows_at 200 150 "$window" && fail "xterm did not come above the crossword"
second_start
read -r dx dy dw dh < <(absolute_geometry "$dialog")
eventually shows_at "$((dx + dw / 2))" "$((dy + dh / 2))" "$dialog" || fail "the hint is not in front"
expect "the crossword windows" 1 "$(crossword_windows)"
xdotool key Return
eventually dialog_closed || fail "the hint did not close"

case_name="after a crash"
kill -KILL "$program_pid"
wait_for_exit
eventually screen_is 1280x1024 || fail "the guardian did not restore the screen"
start_program || exit 1
expect "the screen" 1024x768 "$(screen_size)"
press_escape
wait_for_exit
expect "the exit code" 0 "$exit_code"
kill "$xterm_pid" 2>/dev/null
[ "$failures" -eq 0 ]
