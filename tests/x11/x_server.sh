# Starts a private X server for one test script and stops it when the script
# ends. Source it, then call `start_x_server KIND`, which exports DISPLAY:
#   dummy          Xorg with the dummy driver (tests/x11/dummy-1280x1024.conf)
#   xvfb           Xvfb at 1280 x 1024, which has no other mode
#   xvfb-no-randr  the same without the RandR extension
#   xvfb-1920x1080 Xvfb at 1920 x 1080: room for a nested compositor's window
# A server that cannot start skips the test (exit 77), except under CI=true,
# where it fails it. The server takes a free display number in
# X_TEST_DISPLAYS=FIRST-LAST, 70-99 unless set: give another range where
# other X servers, or these tests in a chroot beside the host's, use those.

x11_tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
x_server_dir=$(mktemp -d "${TMPDIR:-/tmp}/crossword-x11.XXXXXX")
x_server_pid=
x_server_display=

# Whether our child process $1 has ended (and waits to be reaped).
has_ended() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = Z ]
}

# end_process PID: SIGTERM, and SIGKILL should it still run 5 s later (a
# process stuck does not leave the test hanging); false when it took SIGKILL.
end_process() {
    local pid=$1 i killed=0
    kill "$pid" 2>/dev/null
    for ((i = 0; i < 50; i++)); do
        has_ended "$pid" && break
        sleep 0.1
    done
    if ! has_ended "$pid"; then
        kill -KILL "$pid" 2>/dev/null
        killed=1
    fi
    wait "$pid" 2>/dev/null
    [ "$killed" = 0 ]
}

# Ends the server $1 on display :$2. A killed server cannot remove its lock
# and socket, so that is done here.
end_server() {
    local pid=$1 n=$2 owner=
    end_process "$pid" && return
    read -r owner 2>/dev/null <"/tmp/.X$n-lock"
    if [ "$owner" = "$pid" ]; then
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    fi
}

stop_x_server() {
    if [ -n "$x_server_pid" ]; then
        end_server "$x_server_pid" "$x_server_display"
        x_server_pid=
    fi
    rm -rf "$x_server_dir"
}
trap stop_x_server EXIT
trap 'exit 130' INT TERM HUP

# Sets server_command to the command line of a KIND server on display :N,
# logging to LOG.
set_server_command() {
    local kind=$1 n=$2 log=$3
    case $kind in
        dummy) server_command=(Xorg ":$n" -config "$x11_tests_dir/dummy-1280x1024.conf" -logfile "$log"
                               -noreset -nolisten tcp -novtswitch -keeptty -sharevts) ;;
        xvfb) server_command=(Xvfb ":$n" -screen 0 1280x1024x24 -noreset -nolisten tcp) ;;
        xvfb-1920x1080) server_command=(Xvfb ":$n" -screen 0 1920x1080x24 -noreset -nolisten tcp) ;;
        xvfb-no-randr) server_command=(Xvfb ":$n" -screen 0 1280x1024x24 -noreset -nolisten tcp
                                       -extension RANDR) ;;
        *) echo "x_server.sh: unknown server kind $kind" >&2; exit 2 ;;
    esac
}

cannot_start_x_server() {
    echo "x11 test: cannot start the $1 X server: $2" >&2
    [ -n "${3:-}" ] && [ -f "$3" ] && tail -n 20 "$3" >&2
    if [ "${CI:-}" = true ]; then exit 1; fi
    exit 77
}

# Whether display :N is taken, by a server or by one that is starting.
display_taken() {
    [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ]
}

start_x_server() {
    local kind=$1 i n log ready shown
    set_server_command "$kind" 0 /dev/null
    command -v "${server_command[0]}" >/dev/null ||
        cannot_start_x_server "$kind" "${server_command[0]} is not installed"
    local range=${X_TEST_DISPLAYS:-70-99}
    if ! [[ $range =~ ^([0-9]+)-([0-9]+)$ ]] || ((10#${BASH_REMATCH[1]} > 10#${BASH_REMATCH[2]})); then
        echo "x_server.sh: X_TEST_DISPLAYS=$range is not a range FIRST-LAST of display numbers" >&2
        exit 2
    fi
    local low=$((10#${BASH_REMATCH[1]})) count=$((10#${BASH_REMATCH[2]} - 10#${BASH_REMATCH[1]} + 1))
    # From a random place in the range, so that tests starting together rarely meet.
    local first=$((RANDOM % count))
    for ((i = 0; i < count; i++)); do
        n=$((low + (first + i) % count))
        display_taken "$n" && continue
        log=$x_server_dir/$kind-$n.log
        ready=$x_server_dir/ready-$n
        mkfifo "$ready"
        set_server_command "$kind" "$n" "$log"
        # The server writes its display number to fd 3 once it takes
        # connections; it gets SIGTERM should this script be killed.
        setpriv --pdeathsig TERM "${server_command[@]}" -displayfd 3 3>"$ready" >"$log.out" 2>&1 &
        x_server_pid=$!
        x_server_display=$n
        shown=
        read -r -t 20 shown <"$ready"
        if [ "$shown" = "$n" ]; then
            export DISPLAY=:$n
            return 0
        fi
        end_server "$x_server_pid" "$n"
        x_server_pid=
        # Another test may have taken the number in the meantime.
        if display_taken "$n" || grep -qs "already running\|already active" "$log.out"; then
            continue
        fi
        cannot_start_x_server "$kind" "it did not come up on :$n" "$log.out"
    done
    cannot_start_x_server "$kind" "no free display number in :${range/-/..:}"
}
