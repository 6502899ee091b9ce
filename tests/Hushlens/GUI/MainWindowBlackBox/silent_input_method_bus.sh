#!/bin/sh
# Under xvfb-run, with QT_IM_MODULE=ibus: a bus of the input method that takes the connection and never answers must
# not hold the start. The quick setup of a fresh start maps while it stays silent, the log says the input method's
# bus is not used, and SIGTERM ends the program with status 0. Where the bus answers, Qt's plugin is answered; where Qt
# would not connect it (no bus there, its daemon gone, ibus not asked for), the log says nothing of it.
# ibus-daemon need not be installed: Qt's plugin only looks for it on the search path, and a dbus-daemon stands in.
# Arguments: the program, the engine's resource root, the case:
#   addressfile  IBUS_ADDRESS_FILE names a file whose bus takes the connection and never answers
#   busfile      the daemon's file in the config folder names its bus, stopped
#   answers      the daemon's file names a bus that answers
#   missing      the daemon's file names a socket that is not there
#   gonedaemon   the daemon's file names a stopped bus, and a pid no process has
#   notasked     the daemon's file names a stopped bus, and QT_IM_MODULE is unset
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
case_name="$3"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
folder="$scratch/.local/share/Orvel Eye Zevarez"
. "$(dirname "$0")/window_tools.sh"
stopped=""
cleanup() {
    for p in $stopped; do kill -CONT "$p" 2>/dev/null; done
    for p in ${ibus_pid:-} ${bus_pid:-}; do kill -TERM "$p" 2>/dev/null; done
    rm -rf "$scratch"
}
trap cleanup EXIT

start_session_bus

export XDG_CONFIG_HOME="$scratch/.config"
unset IBUS_ADDRESS_FILE IBUS_USE_PORTAL WAYLAND_DISPLAY
export QT_IM_MODULE=ibus
[ "$case_name" = notasked ] && unset QT_IM_MODULE
mkdir -p "$scratch/bin"
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/ibus-daemon"
chmod +x "$scratch/bin/ibus-daemon"
export PATH="$scratch/bin:$PATH"

# Writes the daemon's file $1, naming the bus $2 and the pid $3, as ibus-daemon writes it.
bus_file() {
    mkdir -p "$(dirname "$1")"
    printf '# This file is created by ibus-daemon, please do not modify it.\nIBUS_ADDRESS=%s\nIBUS_DAEMON_PID=%s\n' \
        "$2" "$3" >"$1"
}
display_number=${DISPLAY#*:}
default_file="$XDG_CONFIG_HOME/ibus/bus/$(dbus-uuidgen --get)-unix-${display_number%%.*}"

case "$case_name" in
addressfile)
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
time.sleep(600)' "$scratch/silent_bus" &
    ibus_pid=$!
    poll_until 100 test -S "$scratch/silent_bus" || fail "the silent bus did not come up"
    ibus_address="unix:path=$scratch/silent_bus"
    export IBUS_ADDRESS_FILE="$scratch/ibus-address"
    bus_file "$IBUS_ADDRESS_FILE" "$ibus_address" "$ibus_pid"
    ;;
missing)
    bus_file "$default_file" "unix:path=$scratch/no_bus" "$bus_pid"
    ;;
*)
    # ibus-daemon's own bus is in the abstract namespace.
    dbus-daemon --session --fork --address="unix:abstract=$scratch/ibus_bus" --print-pid=3 --print-address=4 \
        3>"$scratch/ibus.pid" 4>"$scratch/ibus.address" || fail "no bus for the input method"
    ibus_pid=$(cat "$scratch/ibus.pid")
    ibus_address=$(cat "$scratch/ibus.address")
    named_pid=$ibus_pid
    if [ "$case_name" = gonedaemon ]; then
        sh -c 'exit 0' &
        named_pid=$!
        wait "$named_pid"
    fi
    bus_file "$default_file" "$ibus_address" "$named_pid"
    if [ "$case_name" != answers ]; then
        kill -STOP "$ibus_pid"
        stopped="$ibus_pid"
    fi
    ;;
esac

# Whether Qt's ibus plugin connected the bus and was answered there: the stand-in has no ibus service, which the
# plugin says before it lets the bus go again.
plugin_was_answered() {
    grep -qF "QIBusPlatformInputContext: invalid bus." "$folder/log.txt" "$scratch/out.txt" 2>/dev/null
}

# A signal is delivered as it is sent, but the program must not start before it has taken.
[ -z "$stopped" ] || poll_until 100 all_stopped $stopped || fail "the stopped bus did not stop"

failures_before=$failures
HOME="$scratch" "$program" >"$scratch/out.txt" 2>&1 &
pid=$!

window_where name "Orvel Eye Zevarez - Quick Setup" >/dev/null || fail "no quick setup window"
[ "$case_name" != answers ] || poll_until 100 plugin_was_answered || fail "the input method's bus was not asked"
case "$case_name" in
addressfile | busfile)
    [ -z "$stopped" ] || all_stopped $stopped || fail "the stopped bus was let go before the window showed"
    grep -qF "App: the input method's bus is not used: the bus at $ibus_address took the connection" \
        "$folder/log.txt" 2>/dev/null || fail "the log does not say the input method's bus is not used"
    ;;
*)
    grep -q "App: the input method's bus is not used: " "$folder/log.txt" 2>/dev/null \
        && fail "the log says the input method's bus is not used"
    ;;
esac

end_program "$scratch/out.txt" "$folder/log.txt"
finish
