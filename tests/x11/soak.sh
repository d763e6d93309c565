#!/usr/bin/env bash
# A class's worth of random keys and clicks against the running program on a
# private X server:  soak.sh PROGRAM EVENTS [SECONDS]
# Sends EVENTS random key presses and releases (Cyrillic and Latin letters,
# digits, Backspace, Delete, arrows, Home, End, Shift) and clicks on the
# board, the hint button and the message's ОК, stopping early after SECONDS
# (default 120). Afterwards the program must be alive and answer, its memory
# must have grown by less than 2 MiB after a warm-up, and Escape must still
# end it and give the display its size back. SOAK_SKIP_MEMORY=1 leaves out
# the memory check (a sanitized build keeps freed memory in quarantine).
set -uo pipefail
program=$1
events=$2
seconds=${3:-120}
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
case_name=soak

letters=(а б в г д е ж з и й к л м н о п р с т у ф х ц ч ш щ ъ ы ь э ю я ё Ё П)
# Never Escape, Return or space: Tab or an arrow on a focused button moves
# on to «закрыть», where Return or space would end the program as asked.
keys=(a z 5 0 BackSpace Left Right Up Down Tab Home End Shift_L Delete minus)

# The message's ОК, on a display without a window manager: the 400 x 174
# dialog stands in the middle of the 1024 x 768 screen, its button at (152, 136).
ok_x=$(((1024 - 400) / 2 + 152 + 37))
ok_y=$(((768 - 174) / 2 + 136 + 12))

# One random event as xdotool words; the window stands at (2, 2).
random_event() {
    case $((RANDOM % 10)) in
        0 | 1 | 2 | 3) echo "type --delay 0 ${letters[RANDOM % ${#letters[@]}]}" ;;
        4 | 5) echo "key --delay 0 ${keys[RANDOM % ${#keys[@]}]}" ;;
        6 | 7) echo "mousemove $((225 + RANDOM % 556)) $((151 + RANDOM % 308)) click 1" ;;
        8) echo "mousemove 683 709 click 1" ;;  # «подсказка»
        9) echo "mousemove $ok_x $ok_y click 1" ;;  # closes the message, if one is open
    esac
}

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status"; }

# Sends COUNT random events in batches of one xdotool call each.
send_random_events() {
    local count=$1 deadline=$2 sent=0 batch i
    while [ "$sent" -lt "$count" ] && [ "$SECONDS" -lt "$deadline" ]; do
        batch=()
        for i in $(seq 20); do
            # shellcheck disable=SC2206
            batch+=($(random_event))
        done
        xdotool "${batch[@]}" 2>/dev/null
        [ -n "${SOAK_LOG:-}" ] && echo "${batch[*]}" >>"$SOAK_LOG"
        sent=$((sent + 20))
        if gone "$program_pid"; then
            fail "the program ended after about $sent events"
            cat "$x_server_dir/program.out" >&2
            wait "$program_pid"; echo "soak: exit code $?" >&2
            return 1
        fi
    done
    echo "soak: $sent events sent"
}

# Closes any open message so that the main window has the keyboard again.
close_messages() {
    local _
    for _ in 1 2 3 4 5; do
        program_has_windows 2 || return 0
        xdotool mousemove "$ok_x" "$ok_y" click 1
        sleep 0.2
    done
    program_has_windows 2 && fail "a message would not close"
}

start_x_server dummy
setxkbmap -layout us,ru || fail "setxkbmap could not add the Russian layout"
start_mode=$(screen_size)
start_program || exit 1
xdotool windowfocus --sync "$window"
deadline=$((SECONDS + seconds))

send_random_events 200 "$deadline" || exit 1
close_messages
sleep 0.5
warm=$(resident_kib)
send_random_events "$events" "$deadline" || exit 1
close_messages
sleep 0.5
after=$(resident_kib)
echo "soak: resident memory ${warm} KiB after the warm-up, ${after} KiB at the end"
if [ "${SOAK_SKIP_MEMORY:-0}" != 1 ]; then
    [ $((after - warm)) -lt 2048 ] || fail "resident memory grew by $((after - warm)) KiB"
fi

open_hint
close_messages
press_escape
wait_for_exit
expect "the exit code" 0 "$exit_code"
eventually screen_is "$start_mode" || fail "the screen stayed $(screen_size), not back at $start_mode"
[ "$failures" -eq 0 ]
