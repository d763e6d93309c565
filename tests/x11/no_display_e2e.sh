#!/usr/bin/env bash
# The program without a display to run on:  no_display_e2e.sh PROGRAM
# No DISPLAY, a display nobody serves, and a server that goes away while the
# crossword runs: one line on stderr that says so and what to do, status 1,
# never an abort, and no restore guardian left behind.
set -uo pipefail
program=$1
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"

# A display number nobody serves.
dead=
for n in $(seq 200 260); do display_taken "$n" || { dead=:$n; break; }; done

# Starts the program in that environment (env's arguments, QT_QPA_PLATFORM
# unset unless given) and checks its one line and its status.
expect_refusal() {  # case message-start env-argument...
    case_name=$1
    local start=$2 out lines status
    shift 2
    out=$(env -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
    status=$?
    lines=$(printf '%s\n' "$out" | wc -l)
    expect "the exit status" 1 "$status"
    expect "the number of lines on stderr" 1 "$lines"
    [[ $out == "$start"* ]] || fail "stderr says: $out"
    [[ $out == *"запустите кроссворд из меню"* ]] || fail "stderr does not say how to start it: $out"
}
expect_refusal "no DISPLAY" "crossword: нет доступа к экрану: переменная DISPLAY не задана" -u DISPLAY -u WAYLAND_DISPLAY
expect_refusal "a display nobody serves" "crossword: нет доступа к экрану $dead;" -u WAYLAND_DISPLAY DISPLAY="$dead"
expect_refusal "no Wayland compositor either" "crossword: нет доступа к экрану: переменная DISPLAY не задана" \
    -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nobody-here
expect_refusal "xcb asked for, no display" "crossword: нет доступа к экрану $dead;" DISPLAY="$dead" \
    QT_QPA_PLATFORM=xcb

case_name="the server goes away"
# A session's runtime folder, as a desktop has: Qt says nothing of it.
export XDG_RUNTIME_DIR=$x_server_dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_x_server dummy
reset_display
# Qt ends the program itself then, with exit() from inside its event loop:
# nothing is torn down, which a sanitized build's leak check would report.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" start_program || exit 1
kill "$x_server_pid"
wait "$x_server_pid" 2>/dev/null
x_server_pid=
wait_for_exit
expect "the exit status" 1 "$exit_code"
expect_guardian_gone
out=$(cat "$x_server_dir/program.out")
expect "what it says" "crossword: потеряна связь с экраном $DISPLAY; запустите кроссворд снова из меню рабочего стола" "$out"

[ "$failures" -eq 0 ]
