#!/usr/bin/env bash
# The pupil's result in a computer lab, with the whole program on a private X
# server, driven from outside as a pupil would:
#   results_e2e.sh PROGRAM SCENARIO,  SCENARIO being
#   record     --results DIR: the name screen first, the record written at the
#              start, after a hint and a row solved; kill -9 keeps the last one
#   endings    Escape and SIGTERM end the attempt before, a crossword typed
#              whole ends it solved; each in a record of its own
#   lab_conf   lab.conf in the XDG configuration folders switches results on;
#              the user's ~/.config switches them off again
#   vanishing  the folder goes away during play: the pupil plays on, one line
#              on stderr, the record kept locally, moved to the folder at the
#              next start once it is back
#   full       the same with a folder on a full disk (a small tmpfs, in a user
#              and mount namespace of the test's own)
set -uo pipefail
ulimit -c 0
program=$1
scenario=$2

# The full disk is mounted where only this test sees it.
if [ "$scenario" = full ] && [ -z "${RESULTS_E2E_OWN_MOUNTS:-}" ]; then
    if ! unshare -rm true 2>/dev/null; then
        echo "SKIP [full]: no mount namespace here (unshare -rm)"
        exit 77
    fi
    exec unshare -rm env RESULTS_E2E_OWN_MOUNTS=1 "$0" "$@"
fi

source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/crossword-results.XXXXXX")
trap 'stop_x_server; rm -rf "$work"' EXIT
results=$work/share
kept=$work/state/crossword-zelmarit/results
mkdir -p "$results" "$work/config-home" "$work/config-dirs"
# Nothing of this machine's own lab.conf.
environment=(XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config-home"
             XDG_CONFIG_DIRS="$work/config-dirs")
program_args=(--results "$results")

start_x_server xvfb
# Cyrillic for xdotool type, as on a Russian classroom keyboard.
setxkbmap -layout us,ru || fail "setxkbmap could not add the Russian layout"

records_in() { find "$1" -maxdepth 1 -name '*.crossword-result' 2>/dev/null; }
record_text() { cat "$(records_in "$1")" 2>/dev/null; }  # of the one record in folder $1
record_count() { records_in "$1" | wc -l; }
# The one record in folder $1 has the line $2 (an extended regular expression, whole).
record_says() {
    local file
    file=$(records_in "$1")
    [ "$(echo "$file" | grep -c .)" = 1 ] && grep -Eqx -- "$2" "$file"
}
expect_record() {  # FOLDER LINE...
    local folder=$1 line
    shift
    for line in "$@"; do
        eventually record_says "$folder" "$line" ||
            fail "the record in $folder lacks «$line»: $(record_text "$folder")"
    done
}

# The pupil names themself on the keyboard: name, Enter, class, Enter.
name_pupil() {
    xdotool windowfocus --sync "$window"
    xdotool type --delay 0 "$1"
    xdotool key Return
    xdotool type --delay 0 "$2"
    xdotool key Return
}
press_escape() { xdotool windowfocus --sync "$window" key Escape; }
open_hint() {  # «подсказка», at (632, 695), 99 x 25; the hint is a modal message
    xdotool mousemove --window "$window" 681 707 click 1
    eventually program_has_windows 2 || fail "the hint did not open"
    xdotool key space
    eventually program_has_windows_at_most 1 || fail "the hint did not close"
}
program_has_windows() { [ "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l)" -ge "$1" ]; }
program_has_windows_at_most() { [ "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l)" -le "$1" ]; }
clear_records() { rm -f "$results"/*.crossword-result "$kept"/*.crossword-result; }

all_answers=пифагорбиссектрисатупоугольныйсторонакатетвершинамедианауголотрезоквысота

# A start that plays nothing: the name screen ended by Escape. Kept records
# are moved at the start all the same.
start_and_leave() {
    start_program "${environment[@]}" || return
    press_escape
    wait_for_exit
    expect "the exit code of a start left at the name" 0 "$exit_code"
}

# The folder fails while the pupil plays: the game goes on, stderr says it
# once, the record waits locally until the next start can move it.
# folder_fails_during_play BREAK MEND: commands that break the folder and mend it.
folder_fails_during_play() {
    local break_it=$1 mend_it=$2
    start_program "${environment[@]}" || return
    name_pupil 'петрова ольга' '6а'
    expect_record "$results" 'ending: playing'
    eval "$break_it"
    xdotool type --delay 0 пифагор
    eventually record_says "$kept" 'row 1: [0-9]+' || fail "no record kept in $kept"
    # Still played: the next row goes on to be solved.
    xdotool type --delay 0 биссектриса
    expect_record "$kept" 'row 2: [0-9]+'
    press_escape
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
    expect "the lines on stderr about the folder" 1 "$(grep -c 'результат не записан' "$x_server_dir/program.out")"
    grep -q "результат не записан в $results:.*сохранён в $kept" "$x_server_dir/program.out" ||
        fail "stderr does not say where the record went: $(cat "$x_server_dir/program.out")"
    expect_record "$kept" 'ending: ended-before' 'pupil: Петрова Ольга' 'class: 6А'

    eval "$mend_it"
    start_and_leave
    expect "the records kept after the move" 0 "$(record_count "$kept")"
    expect_record "$results" 'ending: ended-before' 'row 1: [0-9]+' 'row 2: [0-9]+' 'row 3: -'
    grep -q 'результат не записан' "$x_server_dir/program.out" && fail "the start that moved it complained"
}

case $scenario in
record)
    case_name=record
    start_program "${environment[@]}" || exit 1
    sleep 0.5
    expect "records before the pupil is named" 0 "$(record_count "$results")"
    name_pupil 'иванова  анна-мария' '5б'
    expect_record "$results" 'crossword-zelmarit result 1\.0' 'pupil: Иванова Анна-Мария' 'class: 5Б' \
        "computer: $(hostname)" "login: $(id -un)" 'title: Кроссворд "  Зелмарит"' 'sha256: [0-9a-f]{64}' \
        'started: [0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z' 'ending: playing' 'row 1: -' 'row 10: -'
    expect "the sha256 of the built-in crossword's file" \
        "sha256: $("$program" --example | sha256sum | cut -d' ' -f1)" "$(record_text "$results" | grep '^sha256:')"
    xdotool type --delay 0 пифагор
    expect_record "$results" 'row 1: [0-9]+' 'row 2: -'
    # The hint of the row last typed in.
    open_hint
    expect_record "$results" 'row 1: [0-9]+ hint' 'row 2: -'
    sleep 0.3
    before=$(record_text "$results")
    kill -KILL "$program_pid"
    wait_for_exit
    expect "the exit code" 137 "$exit_code"
    expect "the record after kill -9" "$before" "$(record_text "$results")"
    expect_record "$results" 'ending: playing'
    record_text "$results" | grep -q '^ended:' && fail "a killed attempt has an end"
    expect "the temporary files left" "" "$(find "$results" -name '.*' -type f)"
    ;;
endings)
    for ending in escape sigterm solved; do
        case_name=$ending
        clear_records
        start_program "${environment[@]}" || exit 1
        name_pupil 'сидоров иван' '10в'
        expect_record "$results" 'ending: playing'
        case $ending in
            escape) press_escape ;;
            sigterm) kill -TERM "$program_pid" ;;
            solved)
                xdotool type --delay 0 "$all_answers"
                expect_record "$results" 'ending: solved' 'ended: .*Z' 'row 10: [0-9]+'
                xdotool key space  # the completion message
                sleep 0.3
                press_escape
                ;;
        esac
        wait_for_exit
        expect "the exit code" 0 "$exit_code"
        if [ "$ending" = solved ]; then
            expect_record "$results" 'ending: solved'
        else
            expect_record "$results" 'ending: ended-before' 'ended: .*Z' 'row 1: -'
        fi
        expect_record "$results" 'pupil: Сидоров Иван' 'class: 10В'
        [ -s "$x_server_dir/program.out" ] && grep -q 'результат' "$x_server_dir/program.out" &&
            fail "stderr speaks of the result: $(cat "$x_server_dir/program.out")"
    done
    ;;
lab_conf)
    case_name=system_lab_conf
    program_args=()
    mkdir -p "$work/config-dirs/crossword-zelmarit"
    printf '# the lab\nresults=%s\n' "$results" >"$work/config-dirs/crossword-zelmarit/lab.conf"
    start_program "${environment[@]}" || exit 1
    name_pupil 'анна' '5'
    expect_record "$results" 'pupil: Анна' 'ending: playing'
    press_escape
    wait_for_exit

    case_name=users_lab_conf_switches_it_off
    clear_records
    mkdir -p "$work/config-home/crossword-zelmarit"
    printf 'results=\n' >"$work/config-home/crossword-zelmarit/lab.conf"
    start_program "${environment[@]}" || exit 1
    name_pupil 'анна' '5'
    sleep 0.5
    press_escape
    wait_for_exit
    expect "the records without results" 0 "$(record_count "$results")"
    expect "the records kept without results" 0 "$(record_count "$kept")"
    ;;
vanishing)
    case_name=vanishing
    folder_fails_during_play 'rm -rf "$results"' 'mkdir "$results"'
    ;;
full)
    case_name=full
    mount -t tmpfs -o size=64k tmpfs "$results" || fail "could not mount a small disk"
    folder_fails_during_play 'head -c 1M /dev/zero >"$results/filler" 2>/dev/null' 'rm "$results/filler"'
    umount "$results"
    ;;
*)
    echo "results_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac

[ "$failures" = 0 ] || exit 1
echo "results: $scenario passed"
