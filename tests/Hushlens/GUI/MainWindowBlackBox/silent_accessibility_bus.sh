#!/bin/sh
# Under xvfb-run, with a screen reader turned on (the accessibility service says IsEnabled): an accessibility bus that
# takes the connection and never answers, or a service that names one and then stops answering itself, must not hold
# the start; nor, with no screen reader on, a stopped bus that the X root window's AT_SPI_BUS names, which Qt connects
# all the same. The quick setup of a fresh start maps while they stay stopped, the log says the accessibility bus is
# not used, and SIGTERM ends the program with status 0. Where both answer, the program is on that bus (with its
# windows, where the service named it).
# Arguments: the program, the engine's resource root, the case:
#   address       AT_SPI_BUS_ADDRESS names a stopped bus
#   named         the accessibility service answers, but the bus it names is stopped
#   service       the accessibility service itself is stopped
#   answers       the service and its bus answer
#   rootproperty  no screen reader is on; the service answers, but its bus, named on the X root window, is stopped
#   rootanswers   no screen reader is on; the service and its bus, named on the X root window, answer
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
    for p in $stopped ${a11y_pid:-} ${launcher_pid:-}; do kill -CONT "$p" 2>/dev/null; kill -TERM "$p" 2>/dev/null; done
    [ -n "${bus_pid:-}" ] && kill -TERM "$bus_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

start_session_bus
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Waits until the file $1 exists (a socket), at most 10 s.
appears() { poll_until 100 test -e "$1"; }

# Whether the process $1 owns the name $2 on the session bus.
owned_by() {
    [ "$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$2" 2>/dev/null | awk '/uint32/ {print $2}')" = "$1" ]
}

# On the accessibility bus at $a11y_address: whether the program, started as $pid, is connected there and, given a
# name $1, shows its window of that name there.
on_the_accessibility_bus() {
    on_bus() { DBUS_SESSION_BUS_ADDRESS="$a11y_address" dbus-send --session --print-reply "$@" 2>/dev/null; }
    for name in $(on_bus --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' \
        | tr -d '"'); do
        [ "$(on_bus --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" \
            | awk '/uint32/ {print $2}')" = "$pid" ] || continue
        [ -n "${1:-}" ] || return 0
        for child in $(on_bus "--dest=$name" /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren \
            | awk '/object path/ {print $3}' | tr -d '"'); do
            on_bus "--dest=$name" "$child" org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible \
                string:Name | grep -qF "\"$1\"" && return 0
        done
    done
    return 1
}

if [ "$case_name" = address ]; then
    dbus-daemon --session --nofork --address="unix:path=$scratch/a11y_bus" &
    a11y_pid=$!
    appears "$scratch/a11y_bus" || fail "the accessibility bus did not come up"
    kill -STOP "$a11y_pid"
    stopped="$a11y_pid"
    export AT_SPI_BUS_ADDRESS="unix:path=$scratch/a11y_bus"
    a11y_address="$AT_SPI_BUS_ADDRESS"
else
    # The launcher keeps the screen reader's state in GSettings: in memory, or the test would turn it on for the
    # account that runs it, and find it on at the next run.
    GSETTINGS_BACKEND=memory "$launcher" --launch-immediately &
    launcher_pid=$!
    # Asked by its name before this launcher holds it, the session bus would start another launcher from the
    # system's service file, and this one would end: wait for this one to own the name, which starts nothing.
    poll_until 100 owned_by "$launcher_pid" org.a11y.Bus || fail "the accessibility service did not come up"
    a11y_address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ')
    case "$case_name" in
    root*)
        # The launcher names its bus there on an X desktop; set here too, whatever this launcher does.
        xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$a11y_address" || fail "AT_SPI_BUS not set on the root window"
        ;;
    *)
        # What a desktop does when the user turns a screen reader on.
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
            string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "IsEnabled not set"
        ;;
    esac
    if [ "$case_name" = answers ] || [ "$case_name" = rootanswers ]; then
        :
    elif [ "$case_name" = named ] || [ "$case_name" = rootproperty ]; then
        a11y_pid=$(pgrep -P "$launcher_pid" dbus-daemon)
        [ -n "$a11y_pid" ] || fail "no accessibility bus under the service"
        kill -STOP $a11y_pid
        stopped="$a11y_pid"
    else
        kill -STOP "$launcher_pid"
        stopped="$launcher_pid"
    fi
fi

# A signal is delivered as it is sent, but the program must not start before it has taken.
[ -z "$stopped" ] || poll_until 100 all_stopped $stopped || fail "the stopped processes did not stop"

HOME="$scratch" "$program" >"$scratch/out.txt" 2>&1 &
pid=$!

window_where name "Orvel Eye Zevarez - Quick Setup" >/dev/null || fail "no quick setup window"
if [ "$case_name" = answers ]; then
    poll_until 100 on_the_accessibility_bus "Orvel Eye Zevarez - Quick Setup" \
        || fail "the quick setup is not on the accessibility bus"
fi
if [ "$case_name" = rootanswers ]; then
    # Qt connects a bus named only there, but puts no window on it.
    poll_until 100 on_the_accessibility_bus || fail "the program is not on the accessibility bus"
fi
if [ "$case_name" = answers ] || [ "$case_name" = rootanswers ]; then
    grep -q "App: the accessibility bus is not used: " "$folder/log.txt" 2>/dev/null \
        && fail "the log says the accessibility bus is not used"
else
    all_stopped $stopped || fail "a stopped process was let go before the window showed"
    grep -q "App: the accessibility bus is not used: " "$folder/log.txt" 2>/dev/null \
        || fail "the log does not say the accessibility bus is not used"
fi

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
