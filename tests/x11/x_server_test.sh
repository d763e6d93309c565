#!/usr/bin/env bash
# The X server harness itself (x_server.sh): which display numbers it takes,
# and that stopping a server that ignores SIGTERM still ends it.
set -uo pipefail
harness=$(dirname "$0")/x_server.sh
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A number in the range the tests may use that no server here holds.
free_display() {
    local n range=${X_TEST_DISPLAYS:-70-99}
    for ((n = ${range%-*}; n <= ${range#*-}; n++)); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo "$n"; return; }
    done
}

# Starts an Xvfb with X_TEST_DISPLAYS=$1 (unset if empty) in a subshell and
# prints the display it got; the subshell's exit status is the harness's.
display_for() {
    (
        if [ -n "$1" ]; then export X_TEST_DISPLAYS=$1; else unset X_TEST_DISPLAYS; fi
        source "$harness"
        start_x_server xvfb
        echo "$DISPLAY"
    )
}

command -v Xvfb >/dev/null || { [ "${CI:-}" = true ] && exit 1; echo "Xvfb is not installed"; exit 77; }

got=$(display_for "")
if ! [[ $got =~ ^:([0-9]+)$ ]] || ((BASH_REMATCH[1] < 70 || BASH_REMATCH[1] > 99)); then
    fail "without X_TEST_DISPLAYS the server took '$got', not a display in :70..:99"
fi

n=$(free_display)
got=$(display_for "$n-$n")
[ "$got" = ":$n" ] || fail "X_TEST_DISPLAYS=$n-$n gave '$got'"

for range in 99-70 70 seventy 70-99x; do
    got=$(display_for "$range" 2>/dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "X_TEST_DISPLAYS=$range ended with $status (display '$got'), not 2"
done

# A "server" deaf to SIGTERM must be killed, and its lock and socket removed.
n=$(free_display)
(
    source "$harness"
    trap '' TERM
    sleep 300 &
    deaf=$!
    trap - TERM
    x_server_pid=$deaf x_server_display=$n
    echo "$deaf" >"/tmp/.X$n-lock"
    stop_x_server
    if [ -e "/proc/$deaf" ] || [ -e "/tmp/.X$n-lock" ]; then exit 1; fi
) || fail "stop_x_server left a server that ignores SIGTERM running, or its lock file behind"
rm -f "/tmp/.X$n-lock"

[ "$failures" -eq 0 ]
