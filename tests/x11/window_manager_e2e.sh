#!/usr/bin/env bash
# The whole program under a real window manager and its panel, started as a
# school desktop starts them:  window_manager_e2e.sh PROGRAM DESKTOP SCREEN_PROBE,
# DESKTOP being metacity, mutter, openbox (each with tint2), xfwm4 (with
# xfce4-panel), or icewm, fluxbox, fvwm3, awesome, i3 (each with a panel of its
# own). Every point of the monitor shows the crossword, the panels' strips
# too, and still does after another window is activated (awesome and i3 keep
# no window above the one activated: there the crossword covers it all again
# once it is activated again); the hint opens above it and takes the keys,
# the panels staying below the crossword meanwhile (where it stays above);
# so do the message of a second start with a file, and the mistakes of a
# second start with a bad file; a taskbar shows the program's name; Escape ends it and gives the display back.
set -uo pipefail
program=$1
desktop=$2
# Points are looked at without moving the pointer, which on a screen's edge
# shows a panel (IceWM, fvwm) or activates the window under it (awesome).
# Under metacity they are looked at with the pointer, as a pupil's mouse
# passes: metacity puts its dock below the crossword only once the pointer
# has crossed the dock after another window was activated.
screen_probe=$3
[ "$desktop" = metacity ] && screen_probe=
source "$(dirname "$0")/session_bus.sh"
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
source "$(dirname "$0")/desktop.sh"
case_name=$desktop
# The states each keeps naming. xfwm4 names only the full-screen state of a
# window that is also "above"; so does IceWM once the window stays in its
# layer above the panels; fvwm never makes a window "above" (the crossword
# raises itself), awesome makes no full-screen window "above", and i3 knows
# no "above".
kept_states=(_NET_WM_STATE_FULLSCREEN)
case $desktop in metacity | mutter | openbox | fluxbox) kept_states+=(_NET_WM_STATE_ABOVE) ;; esac
stays_above=yes
case $desktop in awesome | i3) stays_above=no ;; esac

start_x_server dummy
start_desktop "$desktop"
reset_display
start_program || exit 1
# The window manager may take a moment to put the window in its place.
eventually covers_the_monitor || fail "the window is $(window_geometry), not 1024x768+0+0"
expect "the screen while running" 1024x768 "$(screen_size)"
expect_window_states "$window" "${kept_states[@]}"

# What a taskbar shows of it: the program's name, as the menu shows it, and
# the class the desktop entry names.
expect "the name a taskbar shows" "$window_title" "$(taskbar_name "$window")"
[[ $(xprop -id "$window" WM_CLASS) == *'"crossword"' ]] || fail "WM_CLASS is $(xprop -id "$window" WM_CLASS)"

# The monitor's corners, the form's corners, both buttons, and the strips
# at the top and the bottom where the panels were.
points=("0 0" "1023 767" "2 2" "1021 765" "683 709" "907 709" "512 10" "512 760" "1010 5" "5 760")
panel_strips=("512 10" "512 760" "1010 5" "5 760")
expect_crossword_at "${points[@]}"

# The teacher's tools or a notification take the focus: the crossword stays above.
open_xterm 80x24+100+100
if ! eventually find_xterm; then
    fail "xterm did not open a window"
else
    eventually activated "$xterm_window" || fail "the window manager does not activate xterm"
    sleep 0.5
    case_name="$desktop, another window active"
    [ "$stays_above" = yes ] && expect_crossword_at "${points[@]}" "200 200"
    # Back to the crossword, as the pupil clicks it.
    eventually activated "$window" || fail "the window manager does not activate the crossword"
    sleep 0.3
    case_name="$desktop, activated again"
    eventually covers_the_monitor || fail "the window is $(window_geometry), not 1024x768+0+0"
    expect_window_states "$window" _NET_WM_STATE_FULLSCREEN
    expect_crossword_at "${points[@]}" "200 200"
fi

case_name="$desktop, hint"
xdotool mousemove 683 709 click 1
dialog=
eventually find_dialog Подсказка || fail "the hint did not open"
if [ -n "$dialog" ]; then
    read -r dx dy dw dh < <(absolute_geometry "$dialog")
    expect_window_at "$((dx + dw / 2))" "$((dy + dh / 2))" "$dialog" "the hint"
    # The panels stay below while the hint has the keyboard.
    [ "$stays_above" = yes ] && expect_crossword_at "${panel_strips[@]}"
    expect_allowed_actions "$dialog"
    expect "the hint's WM_TRANSIENT_FOR" "$(printf '0x%x' "$window")" \
        "$(xprop -id "$dialog" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')"
    # Where minimising is offered anyway, it leaves the pupil neither the
    # message nor the crossword for a moment only.
    xdotool windowminimize "$dialog"
    sleep 0.5
    eventually viewable "$dialog" || fail "the minimised hint did not come back"
    eventually viewable "$window" || fail "the crossword stayed minimised with its hint"
    eventually shows_at "$((dx + dw / 2))" "$((dy + dh / 2))" "$dialog" ||
        fail "the hint is not above the crossword again"
    eventually has_focus "$dialog" || fail "the hint does not have the keyboard"
    xdotool key Return
    eventually dialog_closed || fail "Return did not close the hint"
    eventually has_focus "$window" || fail "the crossword did not get the keyboard back"
    expect_window_states "$window" "${kept_states[@]}"
    expect_crossword_at "0 0" "683 709" "512 760"
fi

# A second start with a file, FILE holding TEXT, ends with STATUS; the
# running crossword shows a message named CAPTION above itself, which takes
# the keys and gives them back once closed:
# second_start_message CASE FILE TEXT STATUS CAPTION WHAT
second_start_message() {
    case_name="$desktop, $1"
    printf '%s' "$3" >"$x_server_dir/$2"
    [ -n "${xterm_window:-}" ] && xdotool windowactivate "$xterm_window" 2>/dev/null
    timeout 10 "$program" "$x_server_dir/$2" >"$x_server_dir/second.out" 2>&1
    expect "the second start's status" "$4" "$?"
    dialog=
    eventually find_dialog "$5" || fail "the running crossword showed no $6"
    if [ -n "$dialog" ]; then
        read -r dx dy dw dh < <(absolute_geometry "$dialog")
        expect_window_at "$((dx + dw / 2))" "$((dy + dh / 2))" "$dialog" "$6"
        eventually has_focus "$dialog" || fail "the $6 does not have the keyboard"
        [ "$stays_above" = yes ] && expect_crossword_at "${panel_strips[@]}"
        xdotool key Return
        eventually dialog_closed || fail "Return did not close the $6"
        eventually has_focus "$window" || fail "the crossword did not get the keyboard back"
        expect_window_states "$window" "${kept_states[@]}"
    fi
    expect_crossword_at "0 0" "683 709" "512 760"
}
second_start_message "second start with a file" lesson.crossword $'title: Урок\n1. [к]от | Зверь.\n' 0 \
    "Кроссворд уже открыт" message
# A file with mistakes is named in the running crossword's own message, which
# shows above it where the second start's own window would stay behind.
second_start_message "second start with a bad file" bad.crossword $'title: Урок\n1. кот | Зверь.\n' 1 \
    "Кроссворд" "file's mistakes"

case_name="$desktop, Escape"
xdotool windowactivate "$window" 2>/dev/null
xdotool key Escape
wait_for_exit
expect "the exit code" 0 "$exit_code"
eventually screen_is 1280x1024 || fail "the screen stayed $(screen_size), not back at 1280x1024"
expect_guardian_gone
kill "$xterm_pid" 2>/dev/null
[ "$failures" -eq 0 ]
