#!/bin/sh
# Under xvfb-run and orvel_desktop_session, on a desktop without a tray: a signed-in user's later start shows the
# quick-access window at its place off the panels, at the bottom right. A panel then comes along the bottom (a dock
# that keeps 200 pixels by its strut), and the window moves off it; the panel goes, and the window goes back. With a
# fourth argument (i3) the session is bare and the script runs that window manager without its bar, so that no work
# area tells of the panel; without one the session's window manager publishes a work area. Arguments: the program,
# the engine's resource root, the probe, and i3 or nothing. Every wait is bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
probe="$3"
window_manager="${4:-}"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
. "$(dirname "$0")/window_tools.sh"
manager_pid=""
dock_pid=""
_clean_up() {
    [ -n "$dock_pid" ] && kill "$dock_pid" 2>/dev/null
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null && wait "$manager_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap _clean_up EXIT

window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# A panel along the bottom of the screen, $1 pixels high, that keeps its band by its strut. Sets $dock_pid.
start_a_panel() {
    python3 - "$1" >"$scratch/dock.txt" 2>&1 <<'PY' &
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 \
    + [ctypes.c_ulong] * 2
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
    ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XFlush.argtypes = [ctypes.c_void_p]
height = int(sys.argv[1])
display = x.XOpenDisplay(None)
width, screen_height = x.XDisplayWidth(display, 0), x.XDisplayHeight(display, 0)
atom = lambda name: x.XInternAtom(display, name, 0)
panel = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, screen_height - height, width, height, 0, 0,
    0x3050a0)
dock = (ctypes.c_ulong * 1)(atom(b"_NET_WM_WINDOW_TYPE_DOCK"))
x.XChangeProperty(display, panel, atom(b"_NET_WM_WINDOW_TYPE"), atom(b"ATOM"), 32, 0, dock, 1)
strut = (ctypes.c_ulong * 12)(0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1)
x.XChangeProperty(display, panel, atom(b"_NET_WM_STRUT_PARTIAL"), atom(b"CARDINAL"), 32, 0, strut, 12)
x.XChangeProperty(display, panel, atom(b"_NET_WM_STRUT"), atom(b"CARDINAL"), 32, 0, strut, 4)
x.XMapWindow(display, panel)
x.XFlush(display)
while True:
    time.sleep(60)
PY
    dock_pid=$!
}

# Whether the window $1 ends above the line $2 (at most), and stays at least 100 pixels near it (its place by the
# bottom, not anywhere above).
ends_by() {
    set -- "$2" $(geometry_of "$1")
    [ $(($3 + $5)) -le "$1" ] && [ $(($3 + $5)) -gt $(($1 - 100)) ]
}

if [ "$window_manager" = "i3" ]; then
    mkdir -m 0700 "$scratch/runtime"
    printf '# i3 config file (v4)\nfont pango:monospace 8\n' >"$scratch/i3.conf"
    HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" i3 -c "$scratch/i3.conf" >"$scratch/manager.log" 2>&1 &
    manager_pid=$!
    poll_until 300 window_manager_runs || { fail "i3 did not take the screen"; finish; }
fi
make_home
configure_signed_in_user "$probe"
screen_height=$(geometry_of root | cut -d' ' -f4)

HOME="$home" "$program" >"$home/out.txt" 2>&1 &
pid=$!
failures_before=$failures
if quick=$(window_where larger_named "Orvel Eye Zevarez" 200 200 1000); then
    poll_until 100 ends_by "$quick" "$screen_height" || fail "the quick-access window is not by the bottom at first"
    start_a_panel 200
    if poll_until 100 ends_by "$quick" $((screen_height - 200)); then
        echo "off the new panel: $(geometry_of "$quick")"
    else
        fail "the quick-access window at $(geometry_of "$quick") stays over the panel that came along the bottom"
    fi
    kill "$dock_pid" 2>/dev/null
    wait "$dock_pid" 2>/dev/null
    dock_pid=""
    poll_until 100 ends_by "$quick" "$screen_height" \
        || fail "the quick-access window at $(geometry_of "$quick") stays where the panel was"
    viewable "$quick" || fail "the quick-access window went"
else
    fail "no quick-access window"
fi
end_program "$home/out.txt" "$folder/log.txt"

finish
