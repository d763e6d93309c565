#!/usr/bin/env bash
# The program in a Wayland session: a headless Weston of its own, with
# Xwayland, at 1280 x 1024:   weston_e2e.sh PROGRAM SCENARIO,  SCENARIO being
#   xwayland   the package's default, through Xwayland: full screen over the
#              whole output, and no attempt at a display switch
#   native     Qt's Wayland plugin: a full-screen xdg_toplevel as large as
#              the output, drawn at that size, named for the desktop entry;
#              the X display left untouched; the compositor gone, one line
#              that says so, and status 1
# A Weston that cannot start skips the test (exit 77), except under CI=true.
set -uo pipefail
program=$1
scenario=$2
source "$(dirname "$0")/../x11/program_driver.sh"

session_dir=$(mktemp -d "${TMPDIR:-/tmp}/crossword-wayland.XXXXXX")
chmod 700 "$session_dir"
weston_pid=
stop_weston() {
    [ -n "$weston_pid" ] && { kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null; }
    rm -rf "$session_dir"
}
trap stop_weston EXIT
trap 'exit 130' INT TERM HUP
x_server_dir=$session_dir  # where program_driver.sh keeps the program's output

cannot_start() {
    echo "wayland test: cannot start Weston: $1" >&2
    [ -f "$session_dir/weston.log" ] && tail -n 20 "$session_dir/weston.log" >&2
    if [ "${CI:-}" = true ]; then exit 1; fi
    exit 77
}
for tool in weston Xwayland; do
    command -v "$tool" >/dev/null || cannot_start "$tool is not installed"
done

# A session of its own: runtime folder, compositor socket, X display.
export XDG_RUNTIME_DIR=$session_dir XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=crossword-test
unset DISPLAY QT_QPA_PLATFORM
setpriv --pdeathsig TERM weston --backend=headless-backend.so --width=1280 --height=1024 --xwayland \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$session_dir/weston.log" 2>&1 &
weston_pid=$!
covers_output() { [ "$(window_geometry)" = 1280x1024+0+0 ]; }
x_display() { grep -o 'xserver listening on display :[0-9]*' "$session_dir/weston.log" | grep -o ':[0-9]*$'; }
eventually x_display >/dev/null || cannot_start "it did not start Xwayland"
xwayland_display=$(x_display)

case $scenario in
xwayland)
    case_name=xwayland
    export DISPLAY=$xwayland_display
    before=$(randr_time)
    start_program || exit 1
    # Xwayland makes its display 1280 x 1024, like the output, once the window is there.
    eventually covers_output || fail "the window is $(window_geometry), not 1280x1024+0+0"
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
        fail "the window is not full screen: $(xprop -id "$window" _NET_WM_STATE)"
    expect "the display" 1280x1024 "$(screen_size)"
    expect "the RandR change time" "$before" "$(randr_time)"
    kill -TERM "$program_pid"
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
    expect "the RandR change time" "$before" "$(randr_time)"
    expect_guardian_gone
    ;;
native)
    log=$session_dir/protocol.log
    # Qt's Wayland plugin leaves some of its protocol objects, and memory of
    # a plugin it has unloaded, at exit: a sanitized build checks leaks
    # under X only.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    # How Qt speaks to the compositor: its requests and the events it gets.
    run_native() {
        env WAYLAND_DEBUG=client "$@" "$program" >"$log" 2>&1 &
        program_pid=$!
        eventually grep -q 'create_buffer(new id wl_buffer@[0-9]*, [0-9]*, 1280, 1024,' "$log" ||
            fail "no buffer of 1280 x 1024 drawn"
        grep -q 'xdg_toplevel@[0-9]*\.set_fullscreen(' "$log" || fail "the window did not ask to be full screen"
        # What a taskbar shows: the desktop entry's name and icon, and the program's name.
        grep -q 'xdg_toplevel@[0-9]*\.set_app_id("crossword-zelmarit")' "$log" || fail "the app_id is not the desktop entry's"
        grep -q "xdg_toplevel@[0-9]*\\.set_title(\"$window_title\")" "$log" || fail "the title is not the program's name"
        grep -q 'xdg_toplevel@[0-9]*\.configure(1280, 1024, ' "$log" ||
            fail "the compositor did not make the window 1280 x 1024"
        kill -TERM "$program_pid"
        wait_for_exit
        expect "the exit code" 0 "$exit_code"
    }
    case_name="native, chosen by the session"
    run_native
    # Chosen by the user with an X display at hand: the do-nothing display
    # mode, so the X display sees no switch.
    case_name="native, chosen by QT_QPA_PLATFORM"
    export DISPLAY=$xwayland_display
    before=$(randr_time)
    run_native QT_QPA_PLATFORM=wayland
    expect "the RandR change time" "$before" "$(randr_time)"

    case_name="native, the compositor goes away"
    # Should Qt's own words come through, they show their category.
    env -u DISPLAY QT_MESSAGE_PATTERN="[%{category}] %{message}" "$program" >"$log" 2>&1 &
    program_pid=$!
    sleep 1.5
    kill "$weston_pid"
    wait "$weston_pid" 2>/dev/null
    weston_pid=
    wait_for_exit
    expect "the exit code" 1 "$exit_code"
    expect "what it says" \
        "crossword: потеряна связь с экраном $WAYLAND_DISPLAY; запустите кроссворд снова из меню рабочего стола" \
        "$(cat "$log")"
    ;;
*)
    echo "weston_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ]
