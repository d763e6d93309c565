#!/usr/bin/env bash
# The program with a second monitor beside the primary one, under a window
# manager and its panel:  two_monitors_e2e.sh PROGRAM DESKTOP SCREEN_PROBE
# (as in window_manager_e2e.sh). With the second monitor left of the primary and
# right of it, the crossword covers the primary monitor only, where it
# stands, and the second monitor keeps its mode; Escape gives the primary its
# own mode back.
set -uo pipefail
program=$1
desktop=$2
screen_probe=$3
source "$(dirname "$0")/session_bus.sh"
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
source "$(dirname "$0")/desktop.sh"

start_x_server dummy
if ! xrandr --addmode DUMMY1 1280x1024 || ! xrandr --addmode DUMMY1 1024x768; then
    fail "xrandr could not add modes"
fi
start_desktop "$desktop"
# A window manager may answer a new layout of the monitors with one of its
# own (mutter lays them out anew from its settings, after the switch too): as
# on a classroom computer, the crossword starts once the layout has stopped
# changing, and is looked at once it has stopped again.
monitors() { xrandr --listmonitors; }
layout_settled() {
    local before
    before=$(monitors)
    sleep 0.5
    [ "$(monitors)" = "$before" ]
}
output_geometry() { xrandr | awk -v o="$1" '$1 == o { for (i = 3; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { print $i; exit } }'; }

# A window manager may lay the monitors out anew after the switch (mutter
# does): the crossword follows the primary wherever it now stands.
for side in left-of right-of; do
    case_name="$desktop, second monitor $side the primary"
    xrandr --output DUMMY0 --primary --mode 1280x1024 --pos 0x0 --output DUMMY1 --mode 1280x1024 "--$side" DUMMY0 ||
        fail "xrandr could not place the second monitor"
    eventually layout_settled || fail "the monitors' layout kept changing: $(monitors)"
    start_program || exit 1
    eventually layout_settled || fail "the monitors' layout kept changing: $(monitors)"
    primary=$(output_geometry DUMMY0)
    second=$(output_geometry DUMMY1)
    expect "the primary monitor's size" 1024x768 "${primary%%+*}"
    expect "the second monitor's size" 1280x1024 "${second%%+*}"
    eventually [ "$(window_geometry)" = "$primary" ] || fail "the window is $(window_geometry), not $primary"
    IFS='x+' read -r pw ph px py <<<"$primary"
    IFS='x+' read -r sw sh sx sy <<<"$second"
    expect_crossword_at "$px $py" "$((px + pw - 1)) $((py + ph - 1))" "$((px + pw / 2)) $((py + ph / 2))"
    shows_at "$((sx + sw / 2))" "$((sy + sh / 2))" "$window" && fail "the crossword covers the second monitor too"
    press_escape
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
    eventually [ "$(output_geometry DUMMY0 | cut -d+ -f1)" = 1280x1024 ] ||
        fail "the primary stayed $(output_geometry DUMMY0)"
done
[ "$failures" -eq 0 ]
