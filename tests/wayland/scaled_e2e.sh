#!/usr/bin/env bash
# The crossword on a Wayland output it cannot switch to 1024 x 768, scaled to
# fit it:   scaled_e2e.sh PROGRAM IMAGE_PROBE native|xwayland WIDTHxHEIGHT
# In a Weston of its own (nested_weston.sh), `crossword --touch` runs
# natively (Qt's Wayland plugin) or through Xwayland. The design, scaled by
# the smaller of WIDTH / 1024 and HEIGHT / 768, stands centred with the
# margin's colour all round and nothing else outside it; a click on a cell, a
# tap on a letter pad key and a key typed reach what is drawn there; Escape
# ends the program with status 0.
# A Weston or Xvfb that cannot start skips the test (exit 77), except under CI=true.
set -uo pipefail
program=$1
probe=$2
platform=$3
size=$4
width=${size%x*}
height=${size#*x}
source "$(dirname "$0")/../x11/x_server.sh"
source "$(dirname "$0")/../x11/program_driver.sh"
case_name="$platform at $size"
source "$(dirname "$0")/nested_weston.sh"
source "$(dirname "$0")/scaled_checks.sh"

set -m
if [ "$platform" = native ]; then
    "$program" --touch >"$x_server_dir/program.out" 2>&1 &
else
    DISPLAY=$xwayland_display "$program" --touch >"$x_server_dir/program.out" 2>&1 &
fi
program_pid=$!
set +m
sync_pointer
# The pointer over the form, where the screenshot shows it.
read -r -a middle < <(on_output 512 384)
seat mousemove "${middle[@]}"
play_scaled
program_pid=
if [ "$failures" -gt 0 ]; then
    cp "$shot" "${TMPDIR:-/tmp}/crossword-scaled-$platform-$size.png" 2>/dev/null &&
        echo "--- the last screenshot: ${TMPDIR:-/tmp}/crossword-scaled-$platform-$size.png" >&2
    echo "--- what the program wrote:" >&2
    cat "$x_server_dir/program.out" >&2
fi
[ "$failures" -eq 0 ]
