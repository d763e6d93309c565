#!/usr/bin/env bash
# The whole program on a private X server, driven from outside as a pupil or
# a teacher would:  crossword_e2e.sh PROGRAM SCENARIO,  SCENARIO being
#   quit              Escape and the «закрыть» button end it, display back
#   endings           each other ending (a table of signals), display back
#   already_1024x768  a display already at 1024 x 768 is left untouched
#   refused           a display without 1024 x 768 (Xvfb) keeps its size
#   typing            the whole crossword typed at full speed: no keystroke
#                     is lost, and the completion message opens
set -uo pipefail
ulimit -c 0  # the crash cases leave no core files
program=$1
scenario=$2
source "$(dirname "$0")/x_server.sh"

failures=0
fail() {
    echo "FAIL [$case_name]: $*" >&2
    failures=$((failures + 1))
}
expect() {  # what expected actual
    [ "$2" = "$3" ] || fail "$1 is $3, expected $2"
}

screen_size() { xdpyinfo | awk '/dimensions:/ { print $2; exit }'; }
# The server's time of the last RandR change: it moves with every switch.
randr_time() { xrandr --verbose | awk '/Timestamp:/ { print $2; exit }'; }
window_geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }'
}
gone() {  # pid: ended (a zombie nobody reaps counts as ended)
    [ ! -e "/proc/$1" ] || [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = Z ]
}
# Runs a command every 0.1 s until it succeeds, for at most 10 s.
eventually() {
    local _
    for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
    return 1
}
screen_is() { [ "$(screen_size)" = "$1" ]; }

# Starts the program in a process group of its own, as a shell runs a job,
# and waits for its window.
start_program() {
    set -m
    "$program" >"$x_server_dir/program.out" 2>&1 &
    program_pid=$!
    set +m
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Вортилия$' 2>/dev/null | head -n 1)
    guardian_pid=$(cat "/proc/$program_pid/task/$program_pid/children" 2>/dev/null | awk '{ print $1 }')
    if [ -z "$window" ]; then
        fail "no window appeared"
        cat "$x_server_dir/program.out" >&2
        return 1
    fi
}

# Waits for the program to end and sets exit_code (128 + signal when killed).
wait_for_exit() {
    if ! eventually gone "$program_pid"; then
        fail "the program did not end"
        kill -KILL "$program_pid"
    fi
    wait "$program_pid"
    exit_code=$?
}

expect_guardian_gone() {
    [ -z "$guardian_pid" ] && { fail "the program started no restore guardian"; return; }
    eventually gone "$guardian_pid" || fail "the restore guardian $guardian_pid is still there"
}

press_escape() { xdotool windowfocus --sync "$window" key Escape; }
# «закрыть» is at (856, 695) in the window, 99 x 25: click its middle.
click_close() { xdotool mousemove --window "$window" 905 707 click 1; }

# The mode each case starts from.
start_mode=1280x1024
reset_display() {
    local output
    output=$(xrandr | awk '/ connected/ { print $1; exit }')
    xrandr --output "$output" --mode "$start_mode" || fail "xrandr could not set $start_mode"
}

# Runs the program, ends it with a command, and checks the display while it
# ran and after: ending_case NAME SIZE_WHILE_RUNNING WINDOW EXIT_CODE COMMAND...
ending_case() {
    case_name=$1
    local running=$2 geometry=$3 expected_exit=$4 start
    shift 4
    reset_display
    start=$(screen_size)
    before=$(randr_time)
    start_program || return
    expect "the screen while running" "$running" "$(screen_size)"
    expect "the window" "$geometry" "$(window_geometry)"
    "$@"
    wait_for_exit
    expect "the exit code" "$expected_exit" "$exit_code"
    eventually screen_is "$start" || fail "the screen stayed $(screen_size), not back at $start"
    expect_guardian_gone
    if [ "$untouched" = yes ]; then
        expect "the RandR change time" "$before" "$(randr_time)"
    fi
}

# Whether the display must see no RandR change at all.
untouched=no

# «подсказка» (at 632, 695) opens the hint, a modal message: wait for it.
open_hint() {
    xdotool mousemove --window "$window" 681 707 click 1
    eventually program_has_windows 2 || fail "the hint did not open"
}
program_has_windows() {
    [ "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l)" -ge "$1" ]
}

# xdotool's name patterns do not match Cyrillic reliably: compare the names.
program_window_named() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && return 0
    done
    return 1
}
completion_open() { program_window_named 'Готово!'; }
completion_closed() { ! completion_open; }

send() { kill "-$1" "$program_pid"; }
send_to_group() { kill "-$1" -- "-$program_pid"; }

case $scenario in
quit)
    start_x_server dummy
    ending_case escape 1024x768 1020x764+2+2 0 press_escape
    ending_case close_button 1024x768 1020x764+2+2 0 click_close
    ;;
endings)
    start_x_server dummy
    ending_case sigterm 1024x768 1020x764+2+2 0 send TERM
    ending_case sigint_ctrl_c 1024x768 1020x764+2+2 0 send_to_group INT
    ending_case sighup 1024x768 1020x764+2+2 0 send HUP
    ending_case sigterm_over_the_hint 1024x768 1020x764+2+2 0 eval 'open_hint; send TERM'
    ending_case sigsegv 1024x768 1020x764+2+2 139 send SEGV
    ending_case sigkill 1024x768 1020x764+2+2 137 send KILL
    ;;
already_1024x768)
    start_x_server dummy
    start_mode=1024x768
    untouched=yes
    ending_case untouched 1024x768 1020x764+2+2 0 press_escape
    ;;
refused)
    start_x_server xvfb
    untouched=yes
    ending_case refused 1280x1024 1276x1020+2+2 0 press_escape
    ;;
typing)
    start_x_server dummy
    # Cyrillic keys in a second layout, as on a Russian classroom keyboard.
    setxkbmap -layout us,ru || fail "setxkbmap could not add the Russian layout"
    case_name=typing
    reset_display
    start_program || exit 1
    xdotool windowfocus --sync "$window"
    # Every answer, row after row, without a pause: the focus runs from cell
    # to cell by itself, so one lost or misplaced letter spoils a row.
    xdotool type --delay 0 'пифагорбиссектрисатупоугольныйсторонакатетвершинамедианауголотрезоквысота'
    eventually completion_open || fail "the completion message did not open: a keystroke was lost"
    # Space closes it on its release, which does not reach a cell.
    xdotool key space
    eventually completion_closed || fail "space did not close the completion message"
    sleep 0.3
    completion_closed || fail "the completion message opened again after space"
    press_escape
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
    eventually screen_is "$start_mode" || fail "the screen stayed $(screen_size), not back at $start_mode"
    ;;
*)
    echo "crossword_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ]
