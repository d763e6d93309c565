# Desktop tests run with a session bus of their own, as on a desktop (mutter
# and the xfce panel talk to one). Source it first: it runs the script again
# inside dbus-run-session.
if [ "${WM_TEST_SESSION_BUS:-}" != 1 ]; then
    export WM_TEST_SESSION_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi
