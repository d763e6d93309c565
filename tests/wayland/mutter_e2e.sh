#!/usr/bin/env bash
# The crossword through Xwayland under mutter, headless with a virtual
# monitor of 1280 x 1024:   mutter_e2e.sh PROGRAM IMAGE_PROBE WINDOW_SHOT
# The window covers the monitor and draws the design scaled to it, centred
# in the margin; a click on a cell, a tap on a letter pad key and a key typed
# (by XTEST, inside Xwayland) reach what is drawn there; Escape ends it with
# status 0. The window's own pixels are what it shows: mutter has no
# screenshooter of its own, and the rootless Xwayland's root shows nothing.
# A mutter that cannot start skips the test (exit 77), except under CI=true.
set -uo pipefail
program=$1
probe=$2
window_shot=$3
width=1280
height=1024
source "$(dirname "$0")/../x11/program_driver.sh"
case_name="mutter, Xwayland at ${width}x$height"

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/crossword-mutter.XXXXXX")
chmod 700 "$session_dir"
x_server_dir=$session_dir  # where program_driver.sh keeps the program's output
mutter_pid=
stop_mutter() {
    [ -n "${program_pid:-}" ] && kill -KILL "$program_pid" 2>/dev/null
    # The bus runner's children, mutter and the bus: the runner, killed
    # itself, would leave its bus behind.
    [ -n "$mutter_pid" ] && { pkill -TERM -P "$mutter_pid"; wait "$mutter_pid" 2>/dev/null; }
    rm -rf "$session_dir"
}
trap stop_mutter EXIT
trap 'exit 130' INT TERM HUP
cannot_start() {
    echo "mutter test: cannot start mutter: $1" >&2
    [ -f "$session_dir/mutter.log" ] && tail -n 20 "$session_dir/mutter.log" >&2
    if [ "${CI:-}" = true ]; then exit 1; fi
    exit 77
}
for tool in mutter Xwayland dbus-run-session xdotool; do
    command -v "$tool" >/dev/null || cannot_start "$tool is not installed"
done

export XDG_RUNTIME_DIR=$session_dir/runtime XDG_SESSION_TYPE=wayland
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# Its own session bus, which it ends with it; mutter takes the first free X
# display. mutter is the bus runner's child, and ends should the runner end
# first.
setpriv --pdeathsig TERM dbus-run-session -- setpriv --pdeathsig TERM \
    mutter --wayland --headless --virtual-monitor "${width}x$height" \
    --wayland-display=crossword-mutter >"$session_dir/mutter.log" 2>&1 &
mutter_pid=$!
x_display() { grep -o 'Using public X11 display :[0-9]*' "$session_dir/mutter.log" | grep -o ':[0-9]*$'; }
authority() { compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -n 1; }
xwayland_up() { x_display >/dev/null && [ -n "$(authority)" ] && DISPLAY=$(x_display) XAUTHORITY=$(authority) xdpyinfo >/dev/null 2>&1; }
eventually xwayland_up || cannot_start "it did not start Xwayland"
DISPLAY=$(x_display)
XAUTHORITY=$(authority)
export DISPLAY XAUTHORITY

shot=$session_dir/shot.png
screenshot() { "$window_shot" "$window" "$shot"; }
seat() { xdotool "$@"; }
source "$(dirname "$0")/scaled_checks.sh"

program_args=(--touch)
start_program || exit 1
covers_output() { [ "$(window_geometry)" = "${width}x$height+0+0" ]; }
eventually covers_output || fail "the window is $(window_geometry), not ${width}x$height+0+0"
play_scaled
program_pid=
if [ "$failures" -gt 0 ]; then
    cp "$shot" "${TMPDIR:-/tmp}/crossword-mutter.png" 2>/dev/null &&
        echo "--- the last picture of the window: ${TMPDIR:-/tmp}/crossword-mutter.png" >&2
    echo "--- what the program wrote:" >&2
    cat "$session_dir/program.out" >&2
fi
[ "$failures" -eq 0 ]
