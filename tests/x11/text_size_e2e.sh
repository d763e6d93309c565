#!/usr/bin/env bash
# The program at every text size a desktop sets, on a private X server:
#   text_size_e2e.sh PROGRAM SCREEN_PROBE
# At Xft.dpi 96, 120, 144 and 192, and with QT_SCALE_FACTOR=2, the window
# covers the 1024 x 768 screen and shows the very pixels it shows at 96 dpi:
# cell 1, the key column, both buttons and every text where they are at 96.
set -uo pipefail
program=$1
probe=$2
source "$(dirname "$0")/x_server.sh"
source "$(dirname "$0")/program_driver.sh"
start_x_server dummy

# Cell 1 (at 349, 151 on the screen) holds the blinking caret: its pixels
# are compared apart, away from the caret.
cell1_area=345,147,40,36
start_mode=1024x768

# Starts the program with that Xft.dpi and environment, and prints its
# screen's digest and the colour of cell 1's right-hand inside.
look() {
    local dpi=$1
    shift
    echo "Xft.dpi: $dpi" | xrdb -override
    reset_display
    xdotool mousemove 0 0
    start_program "$@" || return 1
    sleep 0.7  # its first frame
    expect "the window" 1024x768+0+0 "$(window_geometry)"
    shot=$("$probe" "$cell1_area")
    cell1=$("$probe" --pixel 375 160)
    press_escape
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
}

case_name="96 dpi"
look 96 || exit 1
reference=$shot
expect "cell 1's colour" "250 250 170" "$cell1"

for dpi in 120 144 192; do
    case_name="$dpi dpi"
    look "$dpi"
    expect "the screen's digest (what differs from 96 dpi)" "$reference" "$shot"
    expect "cell 1's colour" "250 250 170" "$cell1"
done
case_name="QT_SCALE_FACTOR=2"
look 96 QT_SCALE_FACTOR=2
expect "the screen's digest (what differs from 96 dpi)" "$reference" "$shot"
expect "cell 1's colour" "250 250 170" "$cell1"
case_name="144 dpi, QT_SCREEN_SCALE_FACTORS=1.5"
look 144 QT_SCREEN_SCALE_FACTORS=1.5
expect "the screen's digest (what differs from 96 dpi)" "$reference" "$shot"

[ "$failures" -eq 0 ]
