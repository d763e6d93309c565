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

# Where a point of the 1024 x 768 window lands on the output: the window is
# scaled by the factor, and the form centred in what the output holds of it.
read -r factor logical_width logical_height < <(awk -v w="$width" -v h="$height" 'BEGIN {
    f = w / 1024 < h / 768 ? w / 1024 : h / 768
    printf "%.6f %d %d\n", f, int(w / f + 0.5), int(h / f + 0.5) }')
on_output() {  # X Y in the 1024 x 768 window
    awk -v f="$factor" -v lw="$logical_width" -v lh="$logical_height" -v x="$1" -v y="$2" 'BEGIN {
        printf "%d %d\n", f * (int((lw - 1020) / 2) - 2 + x), f * (int((lh - 764) / 2) - 2 + y) }'
}

shot=$x_server_dir/shot.png
screenshot() {
    rm -f "$x_server_dir"/wayland-screenshot-*.png
    (cd "$x_server_dir" && DISPLAY= timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$x_server_dir"/wayland-screenshot-*.png "$shot" 2>/dev/null
}
pixel() { "$probe" "$shot" --pixel "$@"; }
# Weston's pointer follows the Xvfb's by its moves: pushed into the output's
# top-left corner, the two stand together from then on.
sync_pointer() { DISPLAY=$seat_display xdotool mousemove $((width - 1)) $((height - 1)) mousemove 0 0; }
seat() { DISPLAY=$seat_display xdotool "$@"; }
click_at() {  # X Y in the 1024 x 768 window
    local at
    read -r -a at < <(on_output "$1" "$2")
    seat mousemove "${at[0]}" "${at[1]}" click 1
}
yellow='250 250 170'
# Cell n of row 1 stands at (347 + 31 (n - 1), 149) in the form, 30 wide.
cell_centre() { on_output $((2 + 347 + 31 * ($1 - 1) + 15 + 6)) $((2 + 149 + 13)); }
cell_is_current() {  # n: drawn in the current cell's colour
    local at
    screenshot || return 1
    read -r -a at < <(cell_centre "$1")
    [ "$(pixel "${at[0]}" "${at[1]}")" = "$yellow" ]
}
cell_has_letter() {  # n: dark pixels inside its border
    local from to
    read -r -a from < <(on_output $((2 + 347 + 31 * ($1 - 1) + 4)) $((2 + 149 + 5)))
    read -r -a to < <(on_output $((2 + 347 + 31 * ($1 - 1) + 26)) $((2 + 149 + 22)))
    [ "$("$probe" "$shot" --dark "${from[0]}" "${from[1]}" $((to[0] - from[0])) $((to[1] - from[1])))" -gt 0 ]
}
shows_letter_in() { screenshot && cell_has_letter "$1"; }
margin_all_round() {
    local expected_left expected_top
    screenshot || return 1
    read -r left top right bottom < <("$probe" "$shot" --bounds 32 32 32)
    read -r expected_left expected_top < <(on_output 2 2)
    near "$left" "$expected_left" && near "$top" "$expected_top" &&
        near "$left" $((width - 1 - right)) && near "$top" $((height - 1 - bottom))
}
# Within 3 output pixels: two of the window's, where rounding to the scale
# leaves the two margins a pixel or two apart.
near() { (($1 - $2 <= 3 && $2 - $1 <= 3)); }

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
if eventually margin_all_round; then
    # The form's own field and picture are drawn, up to its bottom-right corner.
    read -r -a corner < <(on_output 1010 756)
    [ "$(pixel "${corner[@]}")" != "255 255 255" ] || fail "the form's bottom-right corner is white"
else
    fail "the non-margin pixels span ${left:-?} ${top:-?} ${right:-?} ${bottom:-?}," \
        "not the form centred from $(on_output 2 2)"
fi

click_at $((2 + 347 + 31 * 2 + 15)) $((2 + 149 + 13))
eventually cell_is_current 3 || fail "a click on cell 3 did not make it the current cell"
# The pad's «а»: its first key, 21 px into the pad at (4, 675) in the form, 40 px square.
click_at $((2 + 4 + 21 + 20)) $((2 + 675 + 3 + 20))
eventually cell_is_current 4 || fail "the pad's «а» did not move the cursor on to cell 4"
cell_has_letter 3 || fail "the pad's «а» typed nothing into cell 3"
seat key Cyrillic_a
eventually shows_letter_in 4 || fail "the typed «а» is not in cell 4"

seat key Escape
wait_for_exit
expect "the exit code" 0 "$exit_code"
program_pid=
if [ "$failures" -gt 0 ]; then
    cp "$shot" "${TMPDIR:-/tmp}/crossword-scaled-$platform-$size.png" 2>/dev/null &&
        echo "--- the last screenshot: ${TMPDIR:-/tmp}/crossword-scaled-$platform-$size.png" >&2
    echo "--- what the program wrote:" >&2
    cat "$x_server_dir/program.out" >&2
fi
[ "$failures" -eq 0 ]
