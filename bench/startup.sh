#!/usr/bin/env bash
# The start-up benchmark on a private Xorg dummy server (tests/x11/x_server.sh)
# switched to 1024 x 768 first, so that the crossword finds the display as it
# wants it and switches nothing; a session bus runs beside it, as on a
# desktop, for the accessibility bridge of both programs:
#   startup.sh PROBE CROSSWORD BARE_WINDOW [PROBE OPTION...]
set -uo pipefail
probe=$1 crossword=$2 bare=$3
shift 3
source "$(dirname "$0")/../tests/x11/x_server.sh"
start_x_server dummy

output=$(xrandr | awk '/ connected/ { print $1; exit }')
xrandr --output "$output" --mode 1024x768 || { echo "startup: xrandr could not set 1024x768" >&2; exit 1; }
[ "$(xdpyinfo | awk '/dimensions:/ { print $2; exit }')" = 1024x768 ] || { echo "startup: the screen is not 1024x768" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$x_server_dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Cell 1's yellow in the crossword at (347, 149) + 5 in a window at (2, 2); the
# bare window is white there. The bare window comes last: it is the baseline.
# (dbus-daemon says it could not raise its descriptor limit: not needed here.)
dbus-run-session -- "$probe" --at 354,156 "$@" crossword fafaaa "$crossword" bare ffffff "$bare" \
    2> >(grep -v 'Failed to set fd limit' >&2)
status=$?
[ "$(xdpyinfo | awk '/dimensions:/ { print $2; exit }')" = 1024x768 ] || { echo "startup: the screen did not stay 1024x768" >&2; exit 1; }
exit "$status"
