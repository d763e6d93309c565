#!/usr/bin/env bash
# The crossword maker on a private Xorg dummy server, driven from outside as
# a teacher would:  maker_e2e.sh PROGRAM
# A file opened with --edit, edited and saved with Ctrl+S, played with F5
# (the display switched, as for a pupil), Escape back to the maker with the
# display restored and the maker's window there again; Ctrl+Q then quits.
set -uo pipefail
program=$1
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
case_name=maker

start_x_server dummy
# A Russian classroom keyboard with the Russian layout on: Alt and a
# Cyrillic letter reach a field by its label's underlined letter.
setxkbmap -layout ru,us || fail "setxkbmap could not set the Russian layout"
reset_display
# Settings of its own: the window's size and place are not the user's.
export XDG_CONFIG_HOME=$x_server_dir/config
lesson=$x_server_dir/lesson.crossword
printf '# Урок географии\ntitle: Материки\n1. [а]фрика | Самый жаркий материк.\n2. азия | Самый большой материк.\n' >"$lesson"

maker_title() { echo "lesson.crossword$1 — Конструктор кроссвордов"; }
find_maker() { program_window_named "$(maker_title "$1")" && maker=$named_window; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# The program's children: the game it plays, and that game's restore guardian.
children_of() { cat "/proc/$1/task/$1/children" 2>/dev/null; }

set -m
"$program" --edit "$lesson" >"$x_server_dir/program.out" 2>&1 &
program_pid=$!
set +m
maker=
eventually find_maker "" || { fail "no maker window named «$(maker_title "")»"; cat "$x_server_dir/program.out" >&2; exit 1; }
expect "the screen with the maker open" "$start_mode" "$(screen_size)"
[ -z "$(children_of "$program_pid")" ] || fail "the maker started a process of its own: $(children_of "$program_pid")"

# Row 2 lacks its key letter: the teacher marks it from the keyboard (Alt+2
# goes to its answer, Home and Ctrl+K mark the letter right of the cursor),
# and the title gets a word more (Alt+З: «&Заголовок»).
xdotool windowfocus --sync "$maker"
xdotool key alt+2 Home ctrl+k
xdotool key alt+Cyrillic_ze End
xdotool type --delay 20 ' и океаны'
eventually find_maker "*" || fail "the title does not show the changes: $(xdotool getwindowname "$maker")"
xdotool key ctrl+s
eventually find_maker "" || fail "the title still shows changes after Ctrl+S: $(xdotool getwindowname "$maker")"
expect "the saved file" "# Урок географии
title: Материки и океаны
1. [а]фрика | Самый жаркий материк.
2. [а]зия | Самый большой материк." "$(cat "$lesson")"

# Played as a pupil plays it: full screen, the display switched.
xdotool key F5
window=
eventually find_program_window || { fail "F5 did not start the game"; cat "$x_server_dir/program.out" >&2; }
if [ -n "$window" ]; then
    expect "the screen while playing" 1024x768 "$(screen_size)"
    expect "the game's window" 1024x768+0+0 "$(window_geometry)"
    game_pid=$(children_of "$program_pid" | awk '{ print $1 }')
    [ -n "$game_pid" ] || fail "the game is no child process of the maker"
    press_escape
    eventually screen_is "$start_mode" || fail "the screen stayed $(screen_size), not back at $start_mode"
    [ -z "$game_pid" ] || eventually gone "$game_pid" || fail "the game $game_pid is still running"
    eventually find_program_window && fail "the game's window is still there"
fi
gone "$program_pid" && fail "the maker ended with the game"
eventually find_maker "" || fail "the maker's window is not there again"
viewable "$maker" || fail "the maker's window is not shown"
grep -q 'прежний режим экрана восстановлен' "$x_server_dir/program.out" &&
    fail "the guardian restored the display, not the game"

# Nothing unsaved: Ctrl+Q quits without a question.
xdotool windowfocus --sync "$maker" key ctrl+q
wait_for_exit
expect "the maker's exit code" 0 "$exit_code"
[ "$failures" -eq 0 ]
