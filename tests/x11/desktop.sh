# Shell helpers for tests under a real window manager: start one with its
# panel, and ask which top-level window the pupil sees at a point. Source
# after x_server.sh and program_driver.sh.
desktop_pids=()

# A panel or window manager that hangs on SIGTERM is killed.
stop_desktop() {
    local pid
    for pid in "${desktop_pids[@]}"; do end_process "$pid"; done
    desktop_pids=()
}
trap 'stop_desktop; stop_x_server' EXIT

# Starts a desktop process in the background, logging to the server's folder.
launch() {
    setpriv --pdeathsig TERM "$@" >>"$x_server_dir/desktop.log" 2>&1 &
    desktop_pids+=($!)
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Whether a dock (a panel) is mapped.
panel_running() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DOCK && return 0
    done
    return 1
}

# Whether something other than the root window shows at a point.
shows_something_at() { ! [[ $(top_level_at "$1" "$2") =~ ^(0|$(root_window))$ ]]; }

# start_desktop NAME: the window manager, then its panel, each ready. They
# run as on a first login, with a home of their own: they keep their settings
# there, not in the home of whoever runs the tests. A window manager with a
# panel of its own is ready once the panel's strip shows it (at a point of
# the 1280 x 1024 screen).
start_desktop() {
    local panel=(tint2) strip=
    export HOME=$x_server_dir/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    export XDG_STATE_HOME=$HOME/.local/state
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    # Services the session bus starts (dconf) take the same home.
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] &&
        dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
    case $1 in
        metacity) launch metacity --no-composite ;;
        mutter) launch mutter --x11 --replace --sm-disable ;;
        openbox) launch openbox ;;
        xfwm4) launch xfwm4 --replace; panel=(xfce4-panel) ;;
        # Each with the panel of its own first login: IceWM's taskbar and
        # fluxbox's toolbar at the bottom, FVWM's panel at the right,
        # awesome's bar at the top, i3's bar at the bottom.
        icewm) launch icewm; panel=(); strip="640 1010" ;;
        fluxbox) launch fluxbox; panel=(); strip="640 1015" ;;
        fvwm3) launch fvwm3; panel=(); strip="1220 512" ;;
        awesome) launch awesome; panel=(); strip="640 10" ;;
        # i3's configuration as its first-login wizard leaves it, which
        # otherwise opens over everything.
        i3)
            mkdir -p "$XDG_CONFIG_HOME/i3"
            cp /etc/i3/config "$XDG_CONFIG_HOME/i3/config"
            launch i3; panel=(); strip="640 1015" ;;
        *) echo "desktop.sh: unknown desktop $1" >&2; exit 2 ;;
    esac
    command -v "$1" >/dev/null || cannot_start_x_server dummy "$1 is not installed"
    eventually wm_running || { fail "$1 did not start"; cat "$x_server_dir/desktop.log" >&2; exit 1; }
    if [ -n "$strip" ]; then
        # shellcheck disable=SC2086
        eventually shows_something_at $strip || { fail "$1 shows no panel"; cat "$x_server_dir/desktop.log" >&2; exit 1; }
        return
    fi
    launch "${panel[@]}"
    eventually panel_running || { fail "${panel[0]} did not start"; cat "$x_server_dir/desktop.log" >&2; exit 1; }
}

# Absolute X, Y, width and height of a window.
absolute_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
covers_the_monitor() { [ "$(window_geometry)" = 1024x768+0+0 ]; }

# The top-level window at a point: a window manager's frame, or the client
# itself. With screen_probe set to the screen_probe tool, the pointer stays
# where it is (and a test without a window manager needs it).
top_level_at() {
    local X Y SCREEN WINDOW
    if [ -n "${screen_probe:-}" ]; then
        "$screen_probe" --top-level-at "$1" "$2"
        return
    fi
    xdotool mousemove "$1" "$2"
    eval "$(xdotool getmouselocation --shell)"
    echo "$WINDOW"
}
root_window() { printf '%d\n' "$(xwininfo -root | awk '/Window id:/ { print $4 }')"; }
# Whether the top-level window TOP is the client CLIENT or a frame holding it.
holds() {
    [ "$1" = "$2" ] && return 0
    [ "$1" = 0 ] || [ "$1" = "$(root_window)" ] && return 1
    xwininfo -tree -id "$1" 2>/dev/null | grep -q "^ *$(printf '0x%x' "$2") "
}
shows_at() { holds "$(top_level_at "$1" "$2")" "$3"; }  # x y client
# A window manager may take a moment to stack a window it has just mapped.
expect_window_at() {  # x y client what
    local top
    eventually shows_at "$1" "$2" "$3" && return
    top=$(top_level_at "$1" "$2")
    holds "$top" "$3" || fail "at ($1, $2) the pupil sees window $top ($(xdotool getwindowname "$top" 2>/dev/null)), not $4"
}
expect_crossword_at() {
    local point
    for point in "$@"; do
        # shellcheck disable=SC2086
        expect_window_at $point "$window" "the crossword"
    done
}

has_window_states() {  # window state...
    local states state
    states=$(xprop -id "$1" _NET_WM_STATE)
    shift
    for state in "$@"; do
        [[ $states == *"$state"* ]] || return 1
    done
}
# The window manager may take a moment to apply a state the window asks for.
expect_window_states() {  # window state...
    eventually has_window_states "$@" ||
        fail "the window's state lacks one of ${*:2}: $(xprop -id "$1" _NET_WM_STATE)"
}

# The dialog offers closing and no maximising; minimising too, unless the
# window manager offers it whatever the window asks (openbox, fvwm; fvwm
# offers maximising too). A window manager that names no window's actions
# (awesome, i3) is not asked.
expect_allowed_actions() {
    local actions
    xprop -root _NET_SUPPORTED | grep -q _NET_WM_ALLOWED_ACTIONS || return 0
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "the dialog cannot be closed: $actions"
    if [ "$desktop" != fvwm3 ] && [[ $actions == *_NET_WM_ACTION_MAXIMIZE* ]]; then
        fail "the dialog can be maximised: $actions"
    fi
    if [[ $desktop != @(openbox|fvwm3) ]] && [[ $actions == *_NET_WM_ACTION_MINIMIZE* ]]; then
        fail "the dialog can be minimised: $actions"
    fi
}

# The window's name as a window manager shows it, which taskbars read.
taskbar_name() {
    local name
    name=$(xprop -id "$1" -notype _NET_WM_VISIBLE_NAME 2>/dev/null | sed -n 's/^_NET_WM_VISIBLE_NAME = "\(.*\)"$/\1/p')
    [ -n "$name" ] || name=$(xdotool getwindowname "$1")
    printf '%s\n' "$name"
}

# Sets dialog to the program's visible window of that name.
find_dialog() { program_window_named "$1" && dialog=$named_window; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
dialog_closed() { ! viewable "$dialog"; }
has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }

# Asks the window manager to activate a window; true once it names it active
# (a window manager may pass over a request for a window it has only just
# taken on, as i3 does).
# Asked again only while it is not active: a window manager may raise an
# active window once more for each request (fvwm).
is_active() { [ "$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -n 1)" = "$(printf '0x%x' "$1")" ]; }
activated() {
    is_active "$1" && return 0
    xdotool windowactivate "$1" 2>/dev/null
    is_active "$1"
}

# Another program's window, as the teacher's tools or a notification open:
# open_xterm GEOMETRY, then find_xterm sets xterm_window once it is shown.
open_xterm() {
    xterm -geometry "$1" &
    xterm_pid=$!
}
# A window manager may keep it unmapped behind a full-screen window (i3):
# shown, or managed, it can be activated.
find_xterm() {
    local id
    xterm_window=$(xdotool search --onlyvisible --pid "$xterm_pid" 2>/dev/null | head -n 1)
    [ -n "$xterm_window" ] && return 0
    for id in $(xdotool search --pid "$xterm_pid" 2>/dev/null); do
        xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "$(printf '0x%x' "$id")\b" && xterm_window=$id && return 0
    done
    return 1
}
