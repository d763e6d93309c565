#!/usr/bin/env bash
# Starts the program again and again in a headless Weston of its own and ends
# each start at a random moment, from its first instruction to its last:
#   stress.sh PROGRAM [STARTS] [SECONDS] [JOBS]
# (default 200 starts, at most 600 s, 4 starts at a time). Each start runs
# natively (chosen by the session, or by QT_QPA_PLATFORM beside an X
# display) or through Xwayland, with a font cache of its own that is empty
# (or, every other pair of starts, fontconfig's system cache left out as
# well), and is ended one of three ways:
#   ask         SIGTERM to the program, once it catches it: status 0
#   compositor  Weston stopped: status 1 and one line of the program's own
#   both        SIGTERM, then Weston stopped while the program ends: status 0,
#               or 1 and the program's line
# Any other ending (an abort, a crash, a hang, Qt's words) fails the run; its
# start's output, Wayland protocol log and the backtraces of a core dump are
# kept in a folder under STRESS_KEEP (default /tmp/crossword-stress-failures)
# and their first lines shown. Starts at the same moment stand for the test
# suite's other servers starting beside the program. STRESS_SCENARIOS
# (native, native-by-user, xwayland) and STRESS_ENDINGS narrow them down.
set -uo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/../x11/program_driver.sh"
starts=${2:-200}
seconds=${3:-600}
jobs=${4:-4}
keep=${STRESS_KEEP:-/tmp/crossword-stress-failures}
work=$(mktemp -d "${TMPDIR:-/tmp}/crossword-stress.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
# Without Weston (or all its starts failing) the run is skipped (exit 77), except under CI=true.
cannot_run() {
    echo "stress: $1" >&2
    if [ "${CI:-}" = true ]; then exit 1; fi
    exit 77
}
for tool in weston Xwayland gdb xdotool; do
    command -v "$tool" >/dev/null || cannot_run "$tool is not installed"
done
# Endings, not leaks, are looked at here: a sanitized build checks leaks elsewhere.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
keep=$keep/run-$(date +%Y%m%d-%H%M%S)-$$
lost_line_start="crossword: потеряна связь с экраном "
no_display_start="crossword: нет доступа к экрану"

# A fontconfig set-up that reads the system's fonts and keeps no cache but
# the start's own: every font is scanned again, as on a first login.
cat >"$work/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF

# A random delay of 0 to $1 ms, as sleep takes it.
random_delay() {
    local ms=$((RANDOM % ($1 + 1)))
    printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}
# Waits up to $2 tenths of a second for our child $1 to end.
await_end() {
    local i
    for ((i = 0; i < $2; i++)); do gone "$1" && return 0; sleep 0.1; done
    gone "$1"
}

window_drawn() {  # scenario, start's folder, X display
    if [ "$1" != xwayland ]; then
        grep -saq 'create_buffer(new id wl_buffer@[0-9]*, [0-9]*, 1280, 1024,' "$2/output"
    else
        DISPLAY=$3 xdotool search --onlyvisible --name "^$window_title\$" >/dev/null 2>&1
    fi
}

# SIGTERM once the program catches it: before, the process is not yet the program's.
ask_to_end() {
    local i
    for ((i = 0; i < 200; i++)); do catches_term "$1" && break; gone "$1" && return; sleep 0.005; done
    kill -TERM "$1" 2>/dev/null
}

# Judges the start in $1 (scenario, ending, status): prints nothing when it
# ended the program's way, else what was wrong.
verdict() {
    local dir=$1 ending=$2 status=$3 words
    words=$(program_words "$dir/output")
    compgen -G "$dir/core*" >/dev/null && { echo "a core dump (status $status)"; return; }
    case $ending:$status in
        ask:0 | both:0) [ -z "$words" ] || echo "status 0, but it said: $words" ;;
        compositor:1 | both:1)
            [[ $words == "$lost_line_start"* || $words == "$no_display_start"* ]] &&
                [ "$(wc -l <<<"$words")" -eq 1 ] || echo "status 1, but it said: $words" ;;
        *) echo "status $status" ;;
    esac
}

# Keeps what a failed start left, with the backtraces of its core dumps,
# and prints its first lines: the program's words, the crashing thread's
# frames, the end of the protocol log.
keep_failure() {
    local dir=$1 name=$2 core
    for core in "$dir"/core*; do
        [ -f "$core" ] || continue
        gdb -batch -nx -ex "bt 12" -ex "thread apply all bt" "$program" "$core" >"$core.bt" 2>&1
        rm -f "$core"
        echo "  backtrace ($(basename "$core").bt), after the frame gdb shows as it opens the core:"
        grep '^#' "$core.bt" | sed '1d' | head -n 12 | sed 's/^/    /'
    done
    echo "  what it said:"
    program_words "$dir/output" | head -n 5 | sed 's/^/    /'
    echo "  the end of its protocol log:"
    grep -a '^\[ *[0-9]*\.[0-9]*\] ' "$dir/output" | tail -n 5 | sed 's/^/    /'
    rm -rf "${dir:?}/session"
    mkdir -p "$keep"
    mv "$dir" "$keep/$name"
    echo "  kept in $keep/$name"
}

# One start: number, scenario, ending. Prints one line: ok, or FAIL and why.
one_start() {
    local n=$1 scenario=$2 ending=$3 dir=$work/start-$1
    mkdir -p "$dir/session" "$dir/cache"
    chmod 700 "$dir/session"
    local socket=crossword-stress-$$-$n weston_pid program_pid status problem display=
    (
        cd "$dir" || exit 1
        XDG_RUNTIME_DIR=$dir/session exec setpriv --pdeathsig KILL weston --backend=headless-backend.so \
            --width=1280 --height=1024 --xwayland --socket="$socket" --idle-time=0 >"$dir/weston.log" 2>&1
    ) &
    weston_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do
        display=$(grep -o 'xserver listening on display :[0-9]*' "$dir/weston.log" 2>/dev/null | grep -o ':[0-9]*$')
        [ -n "$display" ] && [ -S "$dir/session/$socket" ] && break
        sleep 0.1
    done
    if [ -z "$display" ]; then
        kill -KILL "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null
        echo "skip $n: Weston did not start"
        return
    fi
    (
        cd "$dir" || exit 1
        ulimit -c unlimited
        export XDG_RUNTIME_DIR=$dir/session XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=$socket
        export XDG_CACHE_HOME=$dir/cache WAYLAND_DEBUG=client QT_MESSAGE_PATTERN="[%{category}] %{message}"
        unset QT_QPA_PLATFORM DISPLAY
        case $scenario in
        xwayland) export DISPLAY=$display ;;
        native-by-user) export DISPLAY=$display QT_QPA_PLATFORM=wayland ;;
        esac
        (((n / 2) % 2)) && export FONTCONFIG_FILE=$work/fonts.conf
        exec "$program" >"$dir/output" 2>&1
    ) &
    program_pid=$!
    # A third of the starts are ended at any moment from the first
    # instruction to well after the window is drawn, with caches as cold as
    # these; a third while it starts (its connection to the display, Qt's
    # start, the fonts); a third in the moments just after Qt's Wayland
    # plugin drew its first buffer, or its X window appeared.
    local moment=$((RANDOM % 3))
    if ((moment == 0)); then
        sleep "$(random_delay 2500)"
    elif ((moment == 1)); then
        sleep "$(random_delay 150)"
    else
        for ((i = 0; i < 500; i++)); do
            window_drawn "$scenario" "$dir" "$display" && break
            gone "$program_pid" && break
            sleep 0.02
        done
        # Still starting after 10 s: how it stands.
        ((i == 500)) && gdb -batch -nx -p "$program_pid" -ex "thread apply all bt" >"$dir/slow-start.bt" 2>&1
        sleep "$(random_delay 300)"
    fi
    case $ending in
        ask) ask_to_end "$program_pid" ;;
        compositor) kill -TERM "$weston_pid" 2>/dev/null ;;
        both)
            ask_to_end "$program_pid"
            sleep "$(random_delay 300)"
            kill -TERM "$weston_pid" 2>/dev/null
            ;;
    esac
    if ! await_end "$program_pid" 150; then
        gdb -batch -nx -p "$program_pid" -ex "thread apply all bt" >"$dir/hang.bt" 2>&1
        kill -KILL "$program_pid"
    fi
    wait "$program_pid"
    status=$?
    kill -TERM "$weston_pid" 2>/dev/null
    await_end "$weston_pid" 50 || kill -KILL "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    # The restore guardian ends on its own after the program: a moment for its core, if any.
    sleep 0.2
    if [ -f "$dir/hang.bt" ]; then
        problem="it did not end"
    elif [ -f "$dir/slow-start.bt" ]; then
        problem="no window after 10 s"
    else
        problem=$(verdict "$dir" "$ending" "$status")
    fi
    if [ -z "$problem" ]; then
        rm -rf "$dir"
        echo "ok $n $scenario $ending"
    else
        echo "FAIL $n $scenario $ending: $problem"
        keep_failure "$dir" "start-$n-$scenario-$ending"
    fi
}

read -ra scenarios <<<"${STRESS_SCENARIOS:-native xwayland native-by-user}"
read -ra endings <<<"${STRESS_ENDINGS:-ask compositor both}"
deadline=$((SECONDS + seconds))
results=$work/results
: >"$results"
for ((n = 1; n <= starts && SECONDS < deadline; n++)); do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    # Each start's lines at once, so that those of starts side by side do not mix.
    (one_start "$n" "${scenarios[n % ${#scenarios[@]}]}" "${endings[RANDOM % ${#endings[@]}]}" \
        >"$work/result-$n"; cat "$work/result-$n" >>"$results") &
done
wait
grep -v '^ok\|^skip' "$results"
ran=$(grep -c '^\(ok\|FAIL\)' "$results")
failed=$(grep -c '^FAIL' "$results")
skipped=$(grep -c '^skip' "$results")
echo "stress: $ran starts, $failed failed, $skipped skipped"
# How many of each scenario and ending ran.
awk '/^(ok|FAIL) / { sub(":$", "", $4); n[$3 " " $4]++ } END { for (k in n) print "  " n[k], k }' "$results" | sort -k2
[ "$ran" -gt 0 ] || cannot_run "Weston did not start"
[ "$failed" -eq 0 ]
