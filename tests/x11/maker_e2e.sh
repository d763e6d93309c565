#!/usr/bin/env bash
# The crossword maker on a private Xorg dummy server, driven from outside as
# a teacher would:  maker_e2e.sh PROGRAM [DESKTOP]
# without a window manager, or under DESKTOP's (desktop.sh). A file opened
# with --edit has the keyboard, is edited and saved with Ctrl+S, played with
# F5 (the display switched, as for a pupil), Escape back to the maker with
# the display restored and the maker's window there again, in its place,
# of its size and with the keyboard, round after round; Ctrl+Q then quits.
set -uo pipefail
program=$1
desktop=${2:-}
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
case_name=maker${desktop:+ under $desktop}

start_x_server dummy
if [ -n "$desktop" ]; then
    source "$(dirname "$0")/session_bus.sh"
    source "$(dirname "$0")/desktop.sh"
    start_desktop "$desktop"
fi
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
covers_the_game_screen() { [ "$(window_geometry)" = 1024x768+0+0 ]; }

set -m
"$program" --edit "$lesson" >"$x_server_dir/program.out" 2>&1 &
program_pid=$!
set +m
maker=
eventually find_maker "" || { fail "no maker window named «$(maker_title "")»"; cat "$x_server_dir/program.out" >&2; exit 1; }
expect "the screen with the maker open" "$start_mode" "$(screen_size)"
# The pointer away from the window, as the teacher's may be.
xdotool mousemove 1279 1023
maker_has_keys() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$maker" ]; }
eventually maker_has_keys || fail "the maker does not have the keyboard at start"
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

# Played as a pupil plays it: full screen, the display switched; after each
# game the maker is back where it was, as it was.
maker_geometry() { xwininfo -id "$maker" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }'; }
before=$(maker_geometry)
maker_back_in_place() { [ "$(maker_geometry)" = "$before" ]; }
for round in 1 2 3 4; do
    case_name="maker${desktop:+ under $desktop}, game $round"
    xdotool key F5
    window=
    eventually find_program_window || { fail "F5 did not start the game"; cat "$x_server_dir/program.out" >&2; break; }
    expect "the screen while playing" 1024x768 "$(screen_size)"
    eventually covers_the_game_screen || fail "the game's window is $(window_geometry), not 1024x768+0+0"
    game_pid=$(children_of "$program_pid" | awk '{ print $1 }')
    [ -n "$game_pid" ] || fail "the game is no child process of the maker"
    press_escape
    eventually screen_is "$start_mode" || fail "the screen stayed $(screen_size), not back at $start_mode"
    [ -z "$game_pid" ] || eventually gone "$game_pid" || fail "the game $game_pid is still running"
    find_program_window && fail "the game's window is still there"
    gone "$program_pid" && { fail "the maker ended with the game"; break; }
    eventually find_maker "" || fail "the maker's window is not there again"
    viewable "$maker" || fail "the maker's window is not shown"
    eventually maker_back_in_place || fail "the maker is at $(maker_geometry), not at $before"
    eventually maker_has_keys || fail "the maker does not have the keyboard after the game"
done
case_name=maker${desktop:+ under $desktop}
grep -q 'прежний режим экрана восстановлен' "$x_server_dir/program.out" &&
    fail "the guardian restored the display, not the game"

# Nothing unsaved: Ctrl+Q quits without a question.
xdotool windowfocus --sync "$maker" key ctrl+q
wait_for_exit
expect "the maker's exit code" 0 "$exit_code"
[ "$failures" -eq 0 ]
