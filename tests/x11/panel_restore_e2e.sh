#!/usr/bin/env bash
# The Xfce panel's dock, hiding itself "intelligently" while the crossword
# covers it, is back in its place once the display is restored, with one
# monitor and with a second one beside it, after Escape (the program
# restores) and after SIGKILL (the guardian does):
#   panel_restore_e2e.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/session_bus.sh"
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
source "$(dirname "$0")/desktop.sh"
case_name=start

# The panel's shown windows, each as "ID X Y W H", one a line; the strip a
# hidden panel leaves at the screen's edge (3 pixels high or wide) counts
# only by where it is, its length following the panel's.
panel_windows() {
    local id x y w h
    for id in $(xdotool search --class xfce4-panel 2>/dev/null); do
        viewable "$id" || continue
        read -r x y w h < <(absolute_geometry "$id")
        if [ "$w" -le 3 ] || [ "$h" -le 3 ]; then
            echo "$id $x $y strip"
        else
            echo "$id $x $y $w $h"
        fi
    done
}
panels_are() { [ "$(panel_windows)" = "$1" ]; }
# The panel's windows once they have stayed put for a second (it slides).
settled_panels() {
    local last= now _
    for _ in $(seq 50); do
        now=$(panel_windows)
        [ -n "$now" ] && [ "$now" = "$last" ] && break
        last=$now
        sleep 1
    done
    printf '%s\n' "$now"
}

start_x_server dummy
start_desktop xfwm4
# Every panel window inside the 1024 pixels high screen, and no hidden
# panel's strip on it.
all_shown() {
    awk '$4 == "strip" && $2 >= 0 { bad = 1 } $4 != "strip" && ($3 < 0 || $3 + $5 > 1024) { bad = 1 }
         END { exit bad }' <<<"$1"
}
before=$(settled_panels)
all_shown "$before" || fail "a panel is hidden before the game: $before"

# monitors ending
cases=("1 Escape" "1 KILL" "2 Escape" "2 KILL")
for row in "${cases[@]}"; do
    read -r monitors ending <<<"$row"
    case_name="$monitors monitor(s), $ending"
    if [ "$monitors" = 2 ] && ! screen_is 2560x1024; then
        xrandr --addmode DUMMY1 1280x1024
        xrandr --output DUMMY1 --mode 1280x1024 --right-of DUMMY0 || fail "no second monitor"
        before=$(settled_panels)
        all_shown "$before" || fail "a panel is hidden with two monitors: $before"
    fi
    start_program || continue
    eventually covers_the_monitor || fail "the window is $(window_geometry), not 1024x768+0+0"
    # The dock hides under the crossword.
    [ "$(settled_panels)" != "$before" ] || fail "the panel stayed where it was under the crossword"
    if [ "$ending" = Escape ]; then press_escape; else send KILL; fi
    wait_for_exit
    expect_guardian_gone
    expect_restored_by "$(restorer_of_exit "$exit_code")"
    eventually screen_is "$( [ "$monitors" = 2 ] && echo 2560x1024 || echo 1280x1024)" ||
        fail "the screen is $(screen_size)"
    eventually panels_are "$before" ||
        fail "the panel's windows are $(panel_windows | tr '\n' ';'), not $(tr '\n' ';' <<<"$before")"
done
[ "$failures" -eq 0 ]
