#!/usr/bin/env bash
# The start-up benchmark on a private Xorg dummy server (tests/x11/x_server.sh)
# switched to 1024 x 768 first, so that the crossword finds the display as it
# wants it and switches nothing; a session bus runs beside it, as on a
# desktop, for the accessibility bridge of every program. Five cases, each
# a run of the probe with its program and its baseline in turn:
#   warm       the crossword and a bare window (goals: first frame 1.5,
#              peak memory 1.35 times the bare window's)
#   cold       the same with the fonts' caches empty (fontconfig's of the
#              system and of the user; goal: 2 times), as after fonts were
#              installed without their caches made; root only
#   new user   the user's whole cache folder empty (the program's own font
#              configuration too), the system's font caches as installed:
#              a new user's first start (no goal)
#   new machine  both: the first start on a machine whose font caches were
#              never made (no goal)
#   maker      `crossword --edit` and a bare main window with a few fields
#              (goal: 1.5 times)
#   startup.sh PROBE CROSSWORD BARE_WINDOW BARE_MAIN_WINDOW [PROBE OPTION...]
set -uo pipefail
probe=$1 crossword=$2 bare=$3 bare_main=$4
shift 4
source "$(dirname "$0")/../tests/x11/x_server.sh"
start_x_server dummy

output=$(xrandr | awk '/ connected/ { print $1; exit }')
xrandr --output "$output" --mode 1024x768 || { echo "startup: xrandr could not set 1024x768" >&2; exit 1; }
[ "$(xdpyinfo | awk '/dimensions:/ { print $2; exit }')" = 1024x768 ] || { echo "startup: the screen is not 1024x768" >&2; exit 1; }

# Folders of their own: the program's font configuration, the maker's
# settings and recovery copies.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$x_server_dir/runtime XDG_CACHE_HOME=$x_server_dir/cache \
    XDG_CONFIG_HOME=$x_server_dir/config XDG_STATE_HOME=$x_server_dir/state
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_STATE_HOME"

status=0
# probe CASE PROBE-ARGUMENT...: one case; its status is kept, the worst first.
probe() {
    local case=$1 s=0
    shift
    echo "startup: == $case"
    # (dbus-daemon says it could not raise its descriptor limit: not needed here.)
    dbus-run-session -- "$probe" "$@" 2> >(grep -v 'Failed to set fd limit' >&2) || s=$?
    if [ "$s" -ne 0 ] && { [ "$status" -eq 0 ] || [ "$status" -eq 3 ]; }; then status=$s; fi
}

# Cell 1's yellow in the crossword at (347, 149) + 5 in a window at (2, 2); the
# bare window is white there. The baseline comes last in each case.
game=(crossword fafaaa "$crossword" bare ffffff "$bare")
probe warm --at 354,156 "$@" --goal 1.5 --memory-goal 1.35 "${game[@]}"
if [ "$(id -u)" = 0 ]; then
    font_caches=(--empty /var/cache/fontconfig --empty "$XDG_CACHE_HOME/fontconfig")
    probe "cold font cache" --at 354,156 "$@" --goal 2 "${font_caches[@]}" "${game[@]}"
    probe "new user: an empty cache folder" --at 354,156 "$@" --empty "$XDG_CACHE_HOME" "${game[@]}"
    probe "new machine: no font cache at all" --at 354,156 "$@" \
        --empty /var/cache/fontconfig --empty "$XDG_CACHE_HOME" "${game[@]}"
else
    echo "startup: the cold font cache needs root (a mount namespace of its own): not measured" >&2
fi
# The window's own background, inside both windows and outside the maker's preview.
probe maker --at 600,650 "$@" --goal 1.5 maker efefef "$crossword --edit" bare-main efefef "$bare_main"

[ "$(xdpyinfo | awk '/dimensions:/ { print $2; exit }')" = 1024x768 ] || { echo "startup: the screen did not stay 1024x768" >&2; exit 1; }
exit "$status"
