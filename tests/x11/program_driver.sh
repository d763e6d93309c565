# Shell helpers for driving the crossword program on a private X server
# (x_server.sh) from outside, as a pupil or a teacher would. Source it after
# x_server.sh and set `program` to the program's path.
failures=0
# The main window's title: the program's name, as a taskbar shows it.
window_title='Кроссворд «Зелмарит»'
fail() {
    echo "FAIL [$case_name]: $*" >&2
    failures=$((failures + 1))
}
expect() {  # what expected actual
    [ "$2" = "$3" ] || fail "$1 is $3, expected $2"
}

screen_size() { xdpyinfo | awk '/dimensions:/ { print $2; exit }'; }
# The server's time of the last RandR change: it moves with every switch.
randr_time() { xrandr --verbose | awk '/Timestamp:/ { print $2; exit }'; }
window_geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }'
}
gone() {  # pid: ended (a zombie nobody reaps counts as ended)
    [ ! -e "/proc/$1" ] || [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = Z ]
}
# Whether process $1 is the program and catches SIGTERM: its first
# instructions see to that, so that SIGTERM ends it its own way from then on.
catches_term() {
    local caught
    [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$(realpath "$program")" ] || return 1
    caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null)
    [ -n "$caught" ] && (((16#$caught >> 14) & 1))
}

# Waits until process $1, the program, has forked its restore guardian: it
# runs its own code then, and Qt has not started yet. Polls closely, for at
# most 10 s.
await_guardian_fork() {
    local i
    for ((i = 0; i < 5000; i++)); do
        [ -n "$(cat "/proc/$1/task/$1/children" 2>/dev/null)" ] && return 0
        sleep 0.002
    done
    return 1
}

# What the program wrote to the file $1, less libwayland's protocol log
# (WAYLAND_DEBUG=client), whose lines start with a time in brackets.
program_words() { grep -asv '^\[ *[0-9]*\.[0-9]*\] ' "$1" | grep -av '^$'; }

# Runs a command every 0.1 s until it succeeds, for at most 10 s.
eventually() {
    local _
    for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
    return 1
}
screen_is() { [ "$(screen_size)" = "$1" ]; }

find_program_window() {
    window=$(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

# Starts the program in a process group of its own, as a shell runs a job,
# and waits for its window. Arguments, if any, are variables to set in its
# environment (NAME=VALUE); the program's own are in program_args.
program_args=()
start_program() {
    set -m
    env "$@" "$program" "${program_args[@]}" >"$x_server_dir/program.out" 2>&1 &
    program_pid=$!
    set +m
    # Searched again until found: xdotool gives up on the first X error, which
    # a window that goes away while it looks (a window manager's) can cause.
    window=
    eventually find_program_window
    guardian_pid=$(cat "/proc/$program_pid/task/$program_pid/children" 2>/dev/null | awk '{ print $1 }')
    if [ -z "$window" ]; then
        fail "no window appeared"
        cat "$x_server_dir/program.out" >&2
        return 1
    fi
}

# Waits for the program to end and sets exit_code (128 + signal when killed).
wait_for_exit() {
    if ! eventually gone "$program_pid"; then
        fail "the program did not end"
        kill -KILL "$program_pid"
    fi
    wait "$program_pid"
    exit_code=$?
}

expect_guardian_gone() {
    [ -z "$guardian_pid" ] && { fail "the program started no restore guardian"; return; }
    eventually gone "$guardian_pid" || fail "the restore guardian $guardian_pid is still there"
}

# Who put the display back, once the program and its guardian have ended:
# the program itself, or the guardian, which says so on the program's stderr.
expect_restored_by() {  # program | guardian
    local said=no
    grep -q 'прежний режим экрана восстановлен' "$x_server_dir/program.out" && said=yes
    case $1 in
        program) [ "$said" = no ] || fail "the guardian restored the display, not the program" ;;
        guardian) [ "$said" = yes ] || fail "the guardian did not say it restored the display" ;;
    esac
}
# The restorer of an ending by its exit code: the program ends by itself with 0.
restorer_of_exit() { if [ "$1" -eq 0 ]; then echo program; else echo guardian; fi; }

press_escape() { xdotool windowfocus --sync "$window" key Escape; }
send() { kill "-$1" "$program_pid"; }  # SIGNAL, as kill names it: TERM, KILL
# «закрыть» is at (856, 695) in the window, 99 x 25: click its middle.
click_close() { xdotool mousemove --window "$window" 905 707 click 1; }

# The mode each case starts from.
start_mode=1280x1024
reset_display() {
    local output
    output=$(xrandr | awk '/ connected/ { print $1; exit }')
    xrandr --output "$output" --mode "$start_mode" || fail "xrandr could not set $start_mode"
}

# «подсказка» (at 632, 695) opens the hint, a modal message: wait for it.
open_hint() {
    xdotool mousemove --window "$window" 681 707 click 1
    eventually program_has_windows 2 || fail "the hint did not open"
}
program_has_windows() {
    [ "$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l)" -ge "$1" ]
}

# xdotool's name patterns do not match Cyrillic reliably: compare the names.
# Sets named_window to the program's visible window of that name.
program_window_named() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
        # shellcheck disable=SC2034  # for the caller
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { named_window=$id; return 0; }
    done
    return 1
}
completion_open() { program_window_named 'Готово!'; }
completion_closed() { ! completion_open; }
