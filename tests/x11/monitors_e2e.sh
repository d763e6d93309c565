#!/usr/bin/env bash
# The whole program on the dummy X server with a second monitor, as a
# classroom projector is set up:  monitors_e2e.sh PROGRAM SCREEN_PROBE SCENARIO
#   layouts            every layout × every ending: while it runs the window
#                      covers the primary monitor with the board on it, and
#                      afterwards every monitor is as it was found
#   clone_without_1024x768  the same for a clone that cannot follow the
#                      switch (on a server of its own: see set_up)
#   changed_meanwhile  another client changes a mode, or switches a monitor
#                      off, while it runs: it restores what it can and ends
#                      normally
set -uo pipefail
ulimit -c 0
program=$1
probe=$2
scenario=$3
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"

# The monitors as "[*]NAME:WxH+X+Y ..." (* marks the primary), without the
# millimetres.
monitors() {
    xrandr --listmonitors | awk 'NR > 1 { sub(/^\+/, "", $2); gsub(/\/[0-9]+/, "", $3); printf "%s%s:%s", sep, $2, $3; sep = " " }'
}
# The screen in pixels and millimetres, as xdpyinfo says.
screen_dimensions() { xdpyinfo | awk '/dimensions:/ { print $2, $4; exit }'; }
primary_monitor() { monitors | tr ' ' '\n' | awk -F: '/^\*/ { print $2 }'; }

# One output, DUMMY0, at 1280 x 1024, primary; the others off. (Modes added
# to an output stay: adding one again does nothing, while taking one away
# can take it from the whole server.)
single_monitor() {
    xrandr --output DUMMY1 --off --output DUMMY2 --off \
        --output DUMMY0 --mode 1280x1024 --pos 0x0 --rotate normal --primary ||
        fail "xrandr could not reset the outputs"
    xrandr --fb 1280x1024
}
# Lights OUTPUT in MODE, placed by the xrandr arguments, after giving it
# MODE and the other modes named (an output of the dummy driver has none
# until it is lit, then every mode the server's monitor takes).
second_monitor() {  # OUTPUT MODE [MODE...] -- XRANDR ARGUMENTS
    local output=$1 shown=$2
    while [ "$2" != -- ]; do
        xrandr --addmode "$output" "$2" || fail "xrandr could not give $output $2"
        shift
    done
    shift 2
    xrandr --output "$output" --mode "$shown" "$@" || fail "xrandr could not set $output $*"
}
# A 1280 x 1024 mode of its own (one line longer than the driver's, which
# xrandr would take instead), which another client can take away again: the
# dummy driver's own modes cannot be.
new_projector_mode() {
    xrandr --newmode projector 108.00 1280 1328 1440 1688 1024 1025 1028 1067 +hsync +vsync 2>/dev/null
}

set_up() {
    single_monitor
    case $1 in
        single) ;;
        clone) second_monitor DUMMY1 1280x1024 1024x768 -- --same-as DUMMY0 ;;
        extended_right) second_monitor DUMMY1 1280x1024 1024x768 -- --right-of DUMMY0 ;;
        extended_left) second_monitor DUMMY1 1280x1024 1024x768 -- --left-of DUMMY0 ;;
        primary_not_first) second_monitor DUMMY1 1280x1024 1024x768 -- --right-of DUMMY0 --primary ;;
        clone_in_own_mode)
            new_projector_mode
            second_monitor DUMMY1 projector 1024x768 -- --same-as DUMMY0
            ;;
        # DUMMY2's monitor takes no 1024 x 768 (see the server's
        # configuration). The dummy driver shares its modes' names among
        # its outputs, so the next probe takes the driver's 1024 x 768 from
        # every output: the primary gets one of its own, as a mode a user added.
        clone_without_1024x768)
            xrandr --newmode own1024x768 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync 2>/dev/null
            xrandr --addmode DUMMY0 own1024x768 || fail "xrandr could not give DUMMY0 its own 1024 x 768"
            second_monitor DUMMY2 1280x1024 -- --same-as DUMMY0
            ;;
        *) echo "monitors_e2e.sh: unknown layout $1" >&2; exit 2 ;;
    esac
}

# What each layout looks like while the program runs: the monitors and the
# screen's size.
running_monitors() {
    case $1 in
        single) echo "*DUMMY0:1024x768+0+0" ;;
        clone | clone_in_own_mode) echo "*DUMMY0:1024x768+0+0 DUMMY1:1024x768+0+0" ;;
        clone_without_1024x768) echo "*DUMMY0:1024x768+0+0 DUMMY2:1280x1024+0+0" ;;
        extended_right) echo "*DUMMY0:1024x768+0+0 DUMMY1:1280x1024+1280+0" ;;
        extended_left) echo "*DUMMY0:1024x768+1280+0 DUMMY1:1280x1024+0+0" ;;
        primary_not_first) echo "*DUMMY1:1024x768+1280+0 DUMMY0:1280x1024+0+0" ;;
    esac
}
running_screen() {
    case $1 in
        single | clone | clone_in_own_mode) echo 1024x768 ;;
        clone_without_1024x768) echo 1280x1024 ;;
        extended_right) echo 2560x1024 ;;
        extended_left | primary_not_first) echo 2304x1024 ;;
    esac
}

# Cell 1 (30 wide, at 347, 149 in the form, which stands 2 pixels in from
# the window's edges) shows the current cell's yellow from the start: the
# board is drawn there on the screen.
board_shown() {
    local x y
    IFS='x+' read -r _ _ x y <<<"$(window_geometry)"
    [ "$("$probe" --pixel $((x + 2 + 362)) $((y + 2 + 158)))" = "250 250 170" ]
}

ending() {
    case $1 in
        escape) press_escape ;;
        sigterm) send TERM ;;
        sigkill) send KILL ;;
    esac
}
ending_exit_code() {
    case $1 in
        escape | sigterm) echo 0 ;;
        sigkill) echo 137 ;;
    esac
}

# Starts the program on a layout, checks it while it runs, runs MEANWHILE
# (a command of another client, or :), ends it and checks what is left:
# run_case LAYOUT ENDING MEANWHILE EXPECTED_MONITORS_AFTER
run_case() {
    local layout=$1 how=$2 meanwhile=$3 after=$4 primary dimensions
    case_name="$layout/$how${meanwhile:+/$meanwhile}"
    set_up "$layout"
    before=$(monitors)
    dimensions=$(screen_dimensions)
    [ "$after" = as_before ] && after=$before
    start_program || return
    expect "the monitors while running" "$(running_monitors "$layout")" "$(monitors)"
    expect "the screen while running" "$(running_screen "$layout")" "$(screen_size)"
    primary=$(primary_monitor)
    expect "the window (covering the primary monitor)" "$primary" "$(window_geometry)"
    eventually board_shown || fail "cell 1 is not at its place on the primary monitor"
    $meanwhile
    ending "$how"
    wait_for_exit
    expect "the exit code" "$(ending_exit_code "$how")" "$exit_code"
    eventually monitors_are "$after" || fail "the monitors are $(monitors), not $after"
    expect_guardian_gone
    expect_restored_by "$(restorer_of_exit "$exit_code")"
    expect "the monitors after" "$after" "$(monitors)"
    if [ "$after" = "$before" ]; then
        expect "the screen after" "$dimensions" "$(screen_dimensions)"
    fi
}
monitors_are() { [ "$(monitors)" = "$1" ]; }

# Other clients, while the program runs.
primary_to_800x600() { xrandr --output "$(primary_monitor_name)" --mode 800x600; }
primary_monitor_name() { monitors | tr ' ' '\n' | awk -F: '/^\*/ { print substr($1, 2) }'; }
projector_off() { xrandr --output DUMMY1 --off; }
# Off, and its former mode gone from the server: it cannot be put back.
projector_gone() {
    xrandr --output DUMMY1 --off && xrandr --delmode DUMMY1 projector && xrandr --rmmode projector ||
        fail "xrandr could not take the projector's mode away"
}

start_x_server dummy
case $scenario in
layouts)
    for layout in single clone extended_right extended_left primary_not_first; do
        for how in escape sigterm sigkill; do
            run_case "$layout" "$how" "" as_before
        done
    done
    ;;
clone_without_1024x768)
    for how in escape sigterm sigkill; do
        run_case clone_without_1024x768 "$how" "" as_before
    done
    ;;
changed_meanwhile)
    for how in escape sigkill; do
        run_case extended_left "$how" primary_to_800x600 as_before
        run_case clone "$how" primary_to_800x600 as_before
        # A clone the switch changed comes back; an extended monitor it
        # did not change stays as the other client left it.
        run_case clone "$how" projector_off as_before
        run_case extended_right "$how" projector_off "*DUMMY0:1280x1024+0+0"
        run_case clone_in_own_mode "$how" projector_gone "*DUMMY0:1280x1024+0+0"
    done
    # The program says once what it could not put back.
    run_case clone_in_own_mode escape projector_gone "*DUMMY0:1280x1024+0+0"
    expect "the report" 1 "$(grep -c 'экран возвращён в прежний режим не полностью' "$x_server_dir/program.out")"
    ;;
*)
    echo "monitors_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ]
