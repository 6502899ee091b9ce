#!/bin/sh
# Under xvfb-run, with no tray host and no session bus: a first start (fresh HOME) walks the chain a new user meets:
# the sign-in window over the quick setup, the quick setup, then the settings window 600 ms after it. Each is closed
# with its own close button. Then the quick-access window is on screen, since there is no tray to go back into, and
# no popup says that the program keeps running in a tray. The session bus libdbus launched for the program (X11's
# autolaunch) outlives it, as on a desktop, and ends on SIGTERM, taking its socket with it. Arguments: the program,
# the engine's resource root. Every wait is bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
unset DBUS_SESSION_BUS_ADDRESS   # no panel of the developer's desktop answers for a tray
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
folder="$scratch/.local/share/Orvel Eye Zevarez"
. "$(dirname "$0")/window_tools.sh"


HOME="$scratch" "$program" >"$scratch/out.txt" 2>&1 &
pid=$!

if setup=$(window_where name "Orvel Eye Zevarez - Quick Setup"); then
    # Nobody is signed in on a first start: the sign-in window (1200 x 700) opens over the quick setup.
    sign_in=$(window_where size 1200 700) && close_at "$sign_in" 25 24 "sign-in window" || fail "no sign-in window"
    close_at "$setup" 26 24 "quick setup"
    if settings=$(window_where name "Orvel Eye Zevarez - Settings"); then
        close_at "$settings" 26 24 "settings window"
        # The quick-access window is 275 px wide; the in-tray popup, 434 x 364, would come alone before it.
        if quick=$(window_where larger_named "Orvel Eye Zevarez" 200 200); then
            set -- $(geometry_of "$quick")
            echo "window at $1,$2 size $3x$4"
            [ "$3" -lt 400 ] || fail "a popup says the program runs on in a tray there is not"
            grep -q "showing the quick-access window" "$folder/log.txt" || fail "no log line for the window"
        else
            fail "no quick-access window after the settings window closed"
        fi
    else
        fail "no settings window after the quick setup closed"
    fi
    import -window root "$scratch/end.png" 2>/dev/null
    [ -n "${ORVEL_KEEP_SCREENSHOT:-}" ] && cp "$scratch/end.png" "$ORVEL_KEEP_SCREENSHOT"
else
    fail "no quick setup window"
fi

kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"

# dbus-launch notes the bus it launched for this display in the home folder.
bus_file=$(ls "$scratch/.dbus/session-bus/"* 2>/dev/null | head -n 1)
if [ -n "$bus_file" ]; then
    bus_pid=$(sed -n 's/^DBUS_SESSION_BUS_PID=//p' "$bus_file")
    bus_socket=$(sed -n "s/^DBUS_SESSION_BUS_ADDRESS='unix:path=\([^,']*\).*/\1/p" "$bus_file")
    # Running, as opposed to ended: an ended bus may wait as a zombie until whoever adopted it reaps it.
    bus_runs() { [ -r "/proc/$bus_pid/stat" ] && ! awk '{exit $3 == "Z" ? 0 : 1}' "/proc/$bus_pid/stat"; }
    kill -TERM "$bus_pid" 2>/dev/null
    i=0
    tries=$(load_scaled 100)
    while bus_runs && [ $i -lt $tries ]; do
        sleep 0.05
        i=$((i + 1))
    done
    if bus_runs; then
        fail "the session bus launched for the program ignores SIGTERM ($(grep SigBlk /proc/$bus_pid/status))"
        kill -KILL "$bus_pid" 2>/dev/null
    fi
    [ -n "$bus_socket" ] && [ -e "$bus_socket" ] && fail "the session bus left its socket $bus_socket" && rm -f "$bus_socket"
elif command -v dbus-launch >/dev/null; then
    fail "no session bus was launched for the program"
fi

[ $failures -eq 0 ] && echo "PASS" && exit 0
tail -n 20 "$scratch/out.txt"
exit 1
