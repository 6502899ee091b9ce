#!/bin/sh
# Under xvfb-run, with a screen reader turned on (the accessibility service says IsEnabled): an accessibility bus that
# takes the connection and never answers, or a service that names one and then stops answering itself, must not hold
# the start. The quick setup of a fresh start maps as usual, the log says the accessibility bus is not used, and
# SIGTERM ends the program with status 0. Arguments: the program, the engine's resource root, the case:
#   address   AT_SPI_BUS_ADDRESS names a stopped bus
#   named     the accessibility service answers, but the bus it names is stopped
#   service   the accessibility service itself is stopped
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
case_name="$3"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
folder="$scratch/.local/share/Orvel Eye Zevarez"
. "$(dirname "$0")/window_tools.sh"
launcher=/usr/libexec/at-spi-bus-launcher
stopped=""
cleanup() {
    for p in $stopped; do kill -CONT "$p" 2>/dev/null; kill -TERM "$p" 2>/dev/null; done
    [ -n "${bus_pid:-}" ] && kill -TERM "$bus_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

# A session bus of the test's own, which answers.
mkdir -m 700 "$scratch/run"
export XDG_RUNTIME_DIR="$scratch/run"
dbus-daemon --session --fork --address="unix:path=$scratch/session_bus" --print-pid=3 3>"$scratch/bus.pid" \
    || { echo "FAIL: no session bus"; exit 1; }
bus_pid=$(cat "$scratch/bus.pid")
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/session_bus"
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Waits until the file $1 exists (a socket), at most 10 s.
appears() { poll_until 100 test -e "$1"; }

if [ "$case_name" = address ]; then
    dbus-daemon --session --nofork --address="unix:path=$scratch/a11y_bus" &
    a11y_pid=$!
    appears "$scratch/a11y_bus" || fail "the accessibility bus did not come up"
    kill -STOP "$a11y_pid"
    stopped="$a11y_pid"
    export AT_SPI_BUS_ADDRESS="unix:path=$scratch/a11y_bus"
else
    "$launcher" --launch-immediately &
    launcher_pid=$!
    poll_until 100 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 || fail "the accessibility service did not come up"
    # What a desktop does when the user turns a screen reader on.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "IsEnabled not set"
    if [ "$case_name" = named ]; then
        a11y_pid=$(pgrep -P "$launcher_pid" dbus-daemon)
        [ -n "$a11y_pid" ] || fail "no accessibility bus under the service"
        kill -STOP $a11y_pid
        stopped="$a11y_pid $launcher_pid"
    else
        kill -STOP "$launcher_pid"
        stopped="$launcher_pid"
    fi
fi

HOME="$scratch" "$program" >"$scratch/out.txt" 2>&1 &
pid=$!

window_where name "Orvel Eye Zevarez - Quick Setup" >/dev/null || fail "no quick setup window"
grep -q "App: the accessibility bus is not used: " "$folder/log.txt" 2>/dev/null \
    || fail "the log does not say the accessibility bus is not used"

kill -TERM "$pid" 2>/dev/null
i=0
tries=$(load_scaled 100)
while kill -0 "$pid" 2>/dev/null && [ $i -lt $tries ]; do
    sleep 0.1
    i=$((i + 1))
done
if kill -0 "$pid" 2>/dev/null; then
    fail "SIGTERM did not end the program within 10 s"
    kill -KILL "$pid"
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"

[ $failures -eq 0 ] && echo "PASS" && exit 0
tail -n 20 "$scratch/out.txt"
exit 1
