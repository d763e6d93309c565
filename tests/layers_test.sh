#!/usr/bin/env bash
# The floors of the code: every quoted #include names a header of its own
# folder or of a floor below, never one above or beside:  layers_test.sh SOURCE_DIR
#   crossword            the core
#   display              the switch (its values and XCB's replies are the
#                        windows' too: monitor_geometry.h, xcb_reply.h)
#   windows, worksheet   the game's windows; the sheet for paper
#   web                  the crossword as a web page (the module's bindings
#                        include the core alone)
#   maker                the crossword maker
#   app                  main, with the command line and the start-up
set -uo pipefail
cd "$1" || exit 1
declare -A below=(
    [crossword]=""
    [display]="crossword"
    [windows]="crossword display:monitor_geometry.h display:xcb_reply.h"
    [worksheet]="crossword windows"
    [web]="crossword windows"
    [maker]="crossword windows worksheet web"
    [app]="crossword display windows worksheet web maker"
)
failures=0
for floor in "${!below[@]}"; do
    for source in "$floor"/*.cpp "$floor"/*.h; do
        [ -e "$source" ] || continue
        while read -r header; do
            [ -e "$floor/$header" ] && continue
            owner=
            for other in "${!below[@]}"; do [ -e "$other/$header" ] && owner=$other; done
            [ -n "$owner" ] || continue  # generated, or a library's
            allowed=0
            for lower in ${below[$floor]}; do
                [ "$lower" = "$owner" ] || [ "$lower" = "$owner:$header" ] && allowed=1
            done
            if [ "$allowed" = 0 ]; then
                echo "FAIL: $source includes $owner/$header, which is not below $floor" >&2
                failures=$((failures + 1))
            fi
        done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$source")
    done
done
[ "$failures" -eq 0 ] && echo ok
