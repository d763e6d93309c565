#!/usr/bin/env bash
# The crossword maker ended by a logout, Ctrl+C, kill or kill -9 while its
# game plays, on a private Xorg dummy server:  maker_endings_e2e.sh PROGRAM
# For each signal: the title edited and left unsaved, the game started with
# F5, the signal sent to the maker. Then the game has ended and the display
# is back, no temporary folder is left, a copy of the unsaved work is kept,
# and the next start of the maker offers it: restored and saved, the file
# holds the edit.
set -uo pipefail
program=$1
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
case_name=maker_endings

start_x_server dummy
setxkbmap -layout ru,us || fail "setxkbmap could not set the Russian layout"
reset_display
export XDG_CONFIG_HOME=$x_server_dir/config XDG_STATE_HOME=$x_server_dir/state
# Temporary folders of its own, to count what is left in them.
export TMPDIR=$x_server_dir/tmp XDG_RUNTIME_DIR=$x_server_dir/runtime
mkdir -p "$TMPDIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
lesson=$x_server_dir/lesson.crossword
original='title: Материки
1. [а]фрика | Самый жаркий материк.'
children_of() { cat "/proc/$1/task/$1/children" 2>/dev/null; }
copies() { ls "$XDG_STATE_HOME/crossword-zelmarit/"*.recovery 2>/dev/null; }
has_copy() { [ -n "$(copies)" ]; }
find_maker() { program_window_named "lesson.crossword$1 — Конструктор кроссвордов" && maker=$named_window; }
find_offer() { program_window_named "Конструктор кроссвордов" && offer=$named_window; }

start_maker() {
    set -m
    "$program" --edit "$lesson" >"$x_server_dir/program.out" 2>&1 &
    program_pid=$!
    set +m
}

for signal in TERM HUP INT KILL; do
    case_name="maker_endings_$signal"
    printf '%s\n' "$original" >"$lesson"
    rm -rf "${XDG_STATE_HOME:?}" "$TMPDIR"/*
    start_maker
    maker=
    eventually find_maker "" || { fail "no maker window"; cat "$x_server_dir/program.out" >&2; kill -KILL "$program_pid"; continue; }
    xdotool windowfocus --sync "$maker"
    xdotool key alt+Cyrillic_ze End
    xdotool type --delay 20 ' и океаны'
    eventually find_maker "*" || fail "the title does not show the change"
    # kill -9 leaves no time: the copy made a few seconds after the change is what stays.
    [ "$signal" != KILL ] || eventually has_copy || eventually has_copy || fail "no copy of the unsaved work"
    xdotool key F5
    window=
    eventually find_program_window || fail "F5 did not start the game"
    eventually screen_is 1024x768 || fail "the game did not switch the display"
    game_pid=$(children_of "$program_pid" | awk '{ print $1 }')
    [ -n "$game_pid" ] || fail "the game is no child of the maker"

    send "$signal"
    wait_for_exit
    if [ "$signal" = KILL ]; then expected=137; else expected=0; fi
    expect "the maker's exit status" "$expected" "$exit_code"
    [ -z "$game_pid" ] || eventually gone "$game_pid" || { fail "the game $game_pid still plays"; kill -KILL "$game_pid"; }
    eventually screen_is "$start_mode" || fail "the screen stayed $(screen_size), not back at $start_mode"
    if [ "$signal" != KILL ]; then
        [ -z "$(ls -A "$TMPDIR")" ] || fail "left in the temporary folder: $(ls -A "$TMPDIR")"
    fi
    expect "the file on disk" "$original" "$(cat "$lesson")"
    has_copy || { fail "no copy of the unsaved work is kept"; continue; }
    grep -q '^title: Материки и океаны$' "$(copies)" || fail "the copy lacks the edit: $(cat "$(copies)")"

    # The next start offers it; Enter restores it, Ctrl+S saves it.
    start_maker
    offer=
    eventually find_offer || { fail "the next start offers nothing"; kill -KILL "$program_pid"; continue; }
    xdotool windowfocus --sync "$offer" key Return
    eventually find_maker "*" || fail "the restored work is not shown as unsaved"
    [ -z "$(ls -A "$TMPDIR")" ] || fail "the next start left in the temporary folder: $(ls -A "$TMPDIR")"
    xdotool windowfocus --sync "$maker" key ctrl+s
    eventually find_maker "" || fail "the restored work was not saved"
    expect "the file saved" "title: Материки и океаны
1. [а]фрика | Самый жаркий материк." "$(cat "$lesson")"
    has_copy && fail "the copy stays after the save: $(copies)"
    xdotool windowfocus --sync "$maker" key ctrl+q
    wait_for_exit
    expect "the maker's exit status after Ctrl+Q" 0 "$exit_code"
done
[ "$failures" -eq 0 ]
