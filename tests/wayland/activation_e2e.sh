#!/usr/bin/env bash
# Another window activated over the crossword in Weston's desktop shell:
#   activation_e2e.sh PROGRAM IMAGE_PROBE native|xwayland
# In a Weston of its own at 1280 x 1024 (nested_weston.sh), the crossword
# runs natively or through Xwayland, and a terminal of the same kind starts
# (weston-terminal, or xterm through Xwayland), which Weston activates. Weston
# keeps a full-screen window above the others only while it is active: the
# terminal comes above it and the panel shows over its top edge, and no
# request of the program's brings it back (asking for full screen again does
# not, and Weston 10 offers no activation protocol). A click on the crossword
# makes it cover the whole output again, panel and terminal below it.
set -uo pipefail
program=$1
probe=$2
platform=$3
width=1280
height=1024
source "$(dirname "$0")/../x11/x_server.sh"
source "$(dirname "$0")/../x11/program_driver.sh"
case_name="$platform, a terminal activated"
source "$(dirname "$0")/nested_weston.sh"
source "$(dirname "$0")/scaled_checks.sh"
terminal=weston-terminal
[ "$platform" = xwayland ] && terminal=xterm
command -v "$terminal" >/dev/null || cannot_start "$terminal is not installed"

terminal_pid=
end_terminal() { [ -n "$terminal_pid" ] && kill "$terminal_pid" 2>/dev/null; }
trap 'end_terminal; stop_nested_weston' EXIT
[ "$platform" = xwayland ] && export DISPLAY=$xwayland_display
"$program" >"$x_server_dir/program.out" 2>&1 &
program_pid=$!
# The pointer rests on the crossword's bottom margin, at its left or right
# end, where the terminal leaves it; the screenshots leave it out.
point_at() {  # X
    pointer=("$1" $((height - 6)))
    seat mousemove "${pointer[@]}"
    under_pointer=($(("$1" - 2)) $((height - 8)) 40 8)
}
sync_pointer
point_at 8
eventually margin_all_round "${under_pointer[@]}" || fail "the crossword does not cover the output at first"

# Something other than the margin in the top margin band: the panel.
panel_over_top_edge() {
    local expected_left expected_top
    screenshot || return 1
    read -r left top right bottom < <("$probe" "$shot" --bounds 32 32 32 "${under_pointer[@]}")
    read -r expected_left expected_top < <(on_output 2 2)
    ((top < expected_top - 3))
}
"$terminal" >/dev/null 2>&1 &
terminal_pid=$!
eventually panel_over_top_edge || fail "the panel did not show over the crossword once the terminal came"
# Weston places a new window at random: the terminal cannot cover both ends.
# (Left of the pointer, which covers what lies right of and below its tip.)
[ "$(pixel 4 $((height - 6)))" = "32 32 32" ] || point_at $((width - 40))
seat click 1
eventually margin_all_round "${under_pointer[@]}" ||
    fail "a click on the crossword did not make it cover the output again"

end_terminal
terminal_pid=
kill -TERM "$program_pid"
wait_for_exit
expect "the exit code" 0 "$exit_code"
program_pid=
if [ "$failures" -gt 0 ]; then
    cp "$shot" "${TMPDIR:-/tmp}/crossword-activation-$platform.png" 2>/dev/null &&
        echo "--- the last screenshot: ${TMPDIR:-/tmp}/crossword-activation-$platform.png" >&2
    echo "--- what the program wrote:" >&2
    cat "$x_server_dir/program.out" >&2
fi
[ "$failures" -eq 0 ]
