#!/usr/bin/env bash
# The crossword on a Wayland output it cannot switch to 1024 x 768, scaled to
# fit it:   scaled_e2e.sh PROGRAM IMAGE_PROBE native|xwayland WIDTHxHEIGHT
# A Weston of its own, with Xwayland, shows the output in a window of an
# Xvfb, whose pointer and keyboard are Weston's seat; Weston's screenshooter
# takes what the output shows. `crossword --touch` runs natively (Qt's Wayland
# plugin) or through Xwayland. The design, scaled by the smaller of
# WIDTH / 1024 and HEIGHT / 768, stands centred with the margin's colour all
# round and nothing else outside it; a click on a cell, a tap on a letter pad
# key and a key typed reach what is drawn there; Escape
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

weston_pid=
stop_all() {
    [ -n "${program_pid:-}" ] && kill -KILL "$program_pid" 2>/dev/null
    [ -n "$weston_pid" ] && { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; }
    stop_x_server
}
trap stop_all EXIT
cannot_start() {
    echo "wayland test: cannot start Weston: $1" >&2
    [ -f "$x_server_dir/weston.log" ] && tail -n 20 "$x_server_dir/weston.log" >&2
    if [ "${CI:-}" = true ]; then exit 1; fi
    exit 77
}
for tool in weston Xwayland weston-screenshooter xdotool setxkbmap; do
    command -v "$tool" >/dev/null || cannot_start "$tool is not installed"
done

start_x_server xvfb-1920x1080
seat_display=$DISPLAY
export XDG_RUNTIME_DIR=$x_server_dir/runtime XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=crossword-scaled
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Weston's X11 backend takes the keyboard layout of the X server it runs on.
setxkbmap -layout ru || cannot_start "the Xvfb takes no Russian layout"
# --debug lets the screenshooter take the output.
setpriv --pdeathsig TERM weston --backend=x11-backend.so --width="$width" --height="$height" --use-pixman \
    --xwayland --debug --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$x_server_dir/weston.log" 2>&1 &
weston_pid=$!
x_display() { grep -o 'xserver listening on display :[0-9]*' "$x_server_dir/weston.log" | grep -o ':[0-9]*$'; }
eventually x_display >/dev/null || cannot_start "it did not start Xwayland"
xwayland_display=$(x_display)

shot=$x_server_dir/shot.png
screenshot() {
    rm -f "$x_server_dir"/wayland-screenshot-*.png
    (cd "$x_server_dir" && DISPLAY= timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$x_server_dir"/wayland-screenshot-*.png "$shot" 2>/dev/null
}
# Weston's pointer follows the Xvfb's by its moves: pushed into the output's
# top-left corner, the two stand together from then on.
sync_pointer() { DISPLAY=$seat_display xdotool mousemove $((width - 1)) $((height - 1)) mousemove 0 0; }
seat() { DISPLAY=$seat_display xdotool "$@"; }
source "$(dirname "$0")/scaled_checks.sh"

set -m
if [ "$platform" = native ]; then
    env -u DISPLAY "$program" --touch >"$x_server_dir/program.out" 2>&1 &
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
