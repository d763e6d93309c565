#!/usr/bin/env bash
# The message window of a file the crossword cannot play, on its own (no
# crossword runs):  bad_file_window_e2e.sh PROGRAM SCENARIO,  SCENARIO being
#   later_start_plays  while the window is open, a later start without a
#                      file, or with a good one, plays and holds the display;
#                      the window stays, and ends with the file's status
#   ends_on_signals    SIGTERM, SIGINT and SIGHUP each end the window with the
#                      file's status (1 for mistakes, 2 unreadable), sent
#                      while it is open and while the program starts
set -uo pipefail
program=$1
scenario=$2
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
start_x_server dummy

printf 'title: Урок\n1. кот | Зверь.\n' >"$x_server_dir/mistakes.crossword"
printf 'title: Урок\n1. [к]от | Зверь.\n' >"$x_server_dir/good.crossword"
unreadable=$x_server_dir/missing.crossword
message_title='Кроссворд'
message_open() { program_window_named "$message_title"; }

# The program on a file it cannot play, in a process group of its own, as a
# shell runs a job: launch_bad_file FILE. Sets program_pid.
launch_bad_file() {
    set -m
    "$program" "$1" >"$x_server_dir/program.out" 2>&1 &
    program_pid=$!
    set +m
}
# The same, and waits for its message window: start_bad_file FILE.
start_bad_file() {
    launch_bad_file "$1"
    eventually message_open && return
    fail "no message window named the file's problems"
    cat "$x_server_dir/program.out" >&2
    return 1
}

# Whether process $1 shows the crossword's own window.
plays_in() { local program_pid=$1; program_window_named "$window_title"; }
crossword_windows() { xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | wc -l; }

case $scenario in
later_start_plays)
    for later in "built-in crossword|" "good file|$x_server_dir/good.crossword"; do
        case_name="later start, ${later%%|*}"
        later_args=()
        [ -n "${later#*|}" ] && later_args=("${later#*|}")
        reset_display
        start_bad_file "$x_server_dir/mistakes.crossword" || continue
        "$program" "${later_args[@]}" >"$x_server_dir/later.out" 2>&1 &
        later_pid=$!
        later_window=
        if eventually plays_in "$later_pid"; then
            later_window=$named_window
        else
            fail "the later start shows no crossword"
            gone "$later_pid" && { wait "$later_pid"; fail "it ended with status $?: $(cat "$x_server_dir/later.out")"; }
        fi
        expect "the screen while the later start plays" 1024x768 "$(screen_size)"
        # It holds the display: one more start hands over to it.
        timeout 10 "$program" >"$x_server_dir/third.out" 2>&1
        expect "the status of one more start" 0 "$?"
        expect "the crossword windows" 1 "$(crossword_windows)"
        message_open || fail "the message window went away"
        if [ -n "$later_window" ]; then
            xdotool windowfocus --sync "$later_window" key Escape
            eventually gone "$later_pid" || { fail "Escape did not end the later start"; kill -KILL "$later_pid"; }
        fi
        wait "$later_pid"
        expect "the later start's status" 0 "$?"
        eventually screen_is "$start_mode" || fail "the screen stayed $(screen_size), not back at $start_mode"
        eventually message_open || fail "the message window did not stay"
        xdotool windowfocus --sync "$named_window" key Return
        wait_for_exit
        expect "the message window's status" 1 "$exit_code"
    done
    ;;
ends_on_signals)
    # name, file, its status
    files=("mistakes|$x_server_dir/mistakes.crossword|1" "unreadable|$unreadable|2")
    for signal in TERM INT HUP; do
        for entry in "${files[@]}"; do
            IFS='|' read -r kind file status <<<"$entry"
            case_name="SIG$signal, window of a file with $kind open"
            if start_bad_file "$file"; then
                send "$signal"
                wait_for_exit
                expect "the exit code" "$status" "$exit_code"
            fi

            # Long before the window, while Qt starts: it ends all the same
            # once it is shown.
            case_name="SIG$signal while a file with $kind starts"
            launch_bad_file "$file"
            await_guardian_fork "$program_pid" || fail "the program forked no restore guardian"
            send "$signal"
            wait_for_exit
            expect "the exit code" "$status" "$exit_code"
        done
    done
    ;;
*)
    echo "bad_file_window_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ]
