#!/usr/bin/env bash
# The program in a Wayland session: a headless Weston of its own, with
# Xwayland, at 1280 x 1024:   weston_e2e.sh PROGRAM SCENARIO,  SCENARIO being
#   xwayland   the package's default, through Xwayland: full screen over the
#              whole output, and no attempt at a display switch
#   native     Qt's Wayland plugin: a full-screen xdg_toplevel as large as
#              the output, drawn at that size, named for the desktop entry;
#              the X display left untouched; asked to end while it starts,
#              status 0; the compositor gone, once there and as Qt connects,
#              one line that says so, and status 1
#              (weston_e2e.sh PROGRAM native VANISHING_SOCKET)
#   frame_race the window asked to close while Qt's Wayland plugin takes its
#              frame callback on a thread of its own: gdb holds that thread
#              and runs the main thread alone meanwhile; the window waits for
#              the callback (Qt 6.4 destroyed it twice otherwise, and
#              libwayland aborted) and the program ends with status 0. Needs
#              gdb, and names Qt 6.4's frame-callback listener: skips (77)
#              when Qt has none of that name
# A failed case shows what the program wrote, with the Wayland protocol log.
# A Weston that cannot start skips the test (exit 77), except under CI=true.
set -uo pipefail
program=$1
scenario=$2
vanishing_socket=${3:-}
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
    [ "$failures" -eq 0 ] || { echo "--- what the program wrote:" >&2; cat "$x_server_dir/program.out" >&2; }
    ;;
native)
    log=$session_dir/protocol.log
    # Qt's Wayland plugin leaves some of its protocol objects, and memory of
    # a plugin it has unloaded, at exit: a sanitized build checks leaks
    # under X only.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    lost_line="crossword: потеряна связь с экраном $WAYLAND_DISPLAY; запустите кроссворд снова из меню рабочего стола"
    # A case that failed shows the end of the log: the program's words among
    # how Qt spoke to the compositor (its requests and the events it got).
    show_log() {  # failures before the case
        [ "$failures" -gt "$1" ] || return 0
        echo "--- what the program wrote, with WAYLAND_DEBUG=client (last 60 lines):" >&2
        tail -n 60 "$log" >&2
        echo "--- the end of Weston's log:" >&2
        tail -n 10 "$session_dir/weston.log" >&2
    }
    # Starts the program with the protocol log (env's arguments before it).
    start_native() {
        env WAYLAND_DEBUG=client "$@" "$program" >"$log" 2>&1 &
        program_pid=$!
    }
    buffer_drawn() { grep -q 'create_buffer(new id wl_buffer@[0-9]*, [0-9]*, 1280, 1024,' "$log"; }
    run_native() {
        local before=$failures
        start_native "$@"
        eventually buffer_drawn || fail "no buffer of 1280 x 1024 drawn"
        grep -q 'xdg_toplevel@[0-9]*\.set_fullscreen(' "$log" || fail "the window did not ask to be full screen"
        # What a taskbar shows: the desktop entry's name and icon, and the program's name.
        grep -q 'xdg_toplevel@[0-9]*\.set_app_id("crossword-zelmarit")' "$log" || fail "the app_id is not the desktop entry's"
        grep -q "xdg_toplevel@[0-9]*\\.set_title(\"$window_title\")" "$log" || fail "the title is not the program's name"
        grep -q 'xdg_toplevel@[0-9]*\.configure(1280, 1024, ' "$log" ||
            fail "the compositor did not make the window 1280 x 1024"
        kill -TERM "$program_pid"
        wait_for_exit
        expect "the exit code" 0 "$exit_code"
        expect "what it says" "" "$(program_words "$log")"
        show_log "$before"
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
    unset DISPLAY

    case_name="native, asked to end while it starts"
    before=$failures
    start_native
    await_guardian_fork "$program_pid" || fail "the program forked no restore guardian"
    kill -TERM "$program_pid"
    wait_for_exit
    expect "the exit code" 0 "$exit_code"
    expect "what it says" "" "$(program_words "$log")"
    show_log "$before"

    case_name="native, the compositor goes away as Qt connects"
    # It is there when the program looks for it, and gone when Qt connects.
    before=$failures
    "$vanishing_socket" "$session_dir/crossword-test-vanishing" &
    socket_pid=$!
    eventually test -S "$session_dir/crossword-test-vanishing" || fail "the vanishing socket did not come"
    # Should Qt's own words come through, they show their category.
    start_native WAYLAND_DISPLAY=crossword-test-vanishing QT_MESSAGE_PATTERN="[%{category}] %{message}"
    wait_for_exit
    wait "$socket_pid" || fail "the program never looked for the compositor"
    expect "the exit code" 1 "$exit_code"
    expect "what it says" "${lost_line/$WAYLAND_DISPLAY/crossword-test-vanishing}" "$(program_words "$log")"
    show_log "$before"

    case_name="native, the compositor goes away"
    before=$failures
    start_native QT_MESSAGE_PATTERN="[%{category}] %{message}"
    eventually buffer_drawn || fail "no buffer of 1280 x 1024 drawn"
    kill "$weston_pid"
    wait "$weston_pid" 2>/dev/null
    weston_pid=
    wait_for_exit
    expect "the exit code" 1 "$exit_code"
    expect "what it says" "$lost_line" "$(program_words "$log")"
    show_log "$before"
    ;;
frame_race)
    case_name="frame race"
    command -v gdb >/dev/null || cannot_start "gdb is not installed"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"  # as in native
    # Once the window has drawn, the next "frame done" stops the thread that
    # takes it, in the listener, before it destroys the callback.
    cat >"$session_dir/race.gdb" <<'GDB'
set pagination off
set confirm off
set breakpoint pending on
handle SIGTERM nostop noprint pass
handle SIGUSR2 stop print nopass
break QtWaylandClient::QWaylandWindow::handleUpdate
commands
  silent
  delete
  python
try:
    listener = gdb.parse_and_eval("*(void**)&'_ZN15QtWaylandClient14QWaylandWindow16callbackListenerE'")
except gdb.error:
    print("=== no frame-callback listener in this Qt")
    gdb.execute("kill")
else:
    gdb.execute("break *%d" % int(listener))
end
  commands
    silent
    delete
    echo === the frame thread holds a frame done\n
    python import os; os.kill(gdb.selected_inferior().pid, 15)
    python gdb.execute("shell (sleep 0.5; kill -USR2 %d) &" % gdb.selected_inferior().pid)
    set scheduler-locking on
    thread 1
    break QtWaylandClient::QWaylandWindow::reset
    commands
      silent
      echo === the window is hidden while the frame thread holds its callback\n
      continue
    end
    continue
  end
  continue
end
run
echo === every thread runs again\n
delete
set scheduler-locking off
continue
GDB
    timeout 60 gdb -batch -nx -x "$session_dir/race.gdb" --args "$program" >"$session_dir/gdb.log" 2>&1
    grep -q '^=== no frame-callback listener' "$session_dir/gdb.log" &&
        { echo "wayland test: this Qt has no frame-callback listener of Qt 6.4's name" >&2; exit 77; }
    grep -q '^=== the frame thread holds a frame done' "$session_dir/gdb.log" || fail "no frame callback was held"
    grep -q '^=== the window is hidden while' "$session_dir/gdb.log" &&
        fail "the window was hidden while the frame thread held its callback"
    grep -q 'exited normally\]$' "$session_dir/gdb.log" || fail "the program did not end with status 0"
    if [ "$failures" -gt 0 ]; then
        echo "--- gdb's log, without its threads:" >&2
        grep -v '^\[New Thread\|^\[Thread .* exited\]$' "$session_dir/gdb.log" | tail -n 40 >&2
    fi
    ;;
*)
    echo "weston_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ]
