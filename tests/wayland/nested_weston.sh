# A Weston of its own for a test, whose output shows in a window of an Xvfb:
# the Xvfb's pointer and keyboard (XTEST) are Weston's seat, and Weston's
# screenshooter takes what the output shows. Source it after x_server.sh and
# program_driver.sh, with width and height the output's size; it starts
# them, with Xwayland, and exports the session's variables. DISPLAY is left
# unset; seat_display is the Xvfb's, xwayland_display Xwayland's.
# Weston or the Xvfb that cannot start skips the test (exit 77), except
# under CI=true.

weston_pid=
# The program too, should the test end before it.
stop_nested_weston() {
    [ -n "${program_pid:-}" ] && kill -KILL "$program_pid" 2>/dev/null
    [ -n "$weston_pid" ] && { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; }
    stop_x_server
}
trap stop_nested_weston EXIT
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
unset DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$x_server_dir/runtime XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=crossword-nested
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Weston's X11 backend takes the keyboard layout of the X server it runs on.
setxkbmap -display "$seat_display" -layout ru || cannot_start "the Xvfb takes no Russian layout"
# --debug lets the screenshooter take the output.
DISPLAY=$seat_display setpriv --pdeathsig TERM weston --backend=x11-backend.so --width="$width" \
    --height="$height" --use-pixman --xwayland --debug --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$x_server_dir/weston.log" 2>&1 &
weston_pid=$!
x_display() { grep -o 'xserver listening on display :[0-9]*' "$x_server_dir/weston.log" | grep -o ':[0-9]*$'; }
eventually x_display >/dev/null || cannot_start "it did not start Xwayland"
xwayland_display=$(x_display)

shot=$x_server_dir/shot.png
screenshot() {
    rm -f "$x_server_dir"/wayland-screenshot-*.png
    (cd "$x_server_dir" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$x_server_dir"/wayland-screenshot-*.png "$shot" 2>/dev/null
}
# Weston's pointer follows the Xvfb's by its moves: pushed into the output's
# top-left corner, the two stand together from then on.
sync_pointer() { DISPLAY=$seat_display xdotool mousemove $((width - 1)) $((height - 1)) mousemove 0 0; }
seat() { DISPLAY=$seat_display xdotool "$@"; }
