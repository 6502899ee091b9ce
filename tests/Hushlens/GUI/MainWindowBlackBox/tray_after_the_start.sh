#!/bin/sh
# Under xvfb-run and orvel_desktop_session: a signed-in user's start hidden in the tray (--minimized, as at a login),
# on a desktop whose panel (xfce4-panel's tray, along the top) comes up after the program found no tray. "within": the
# panel comes while the start waits for a tray, so no window shows and the icon opens the quick-access window by the
# tray. "after": it comes once the wait has shown the quick-access window, which left the keyboard with another
# program's window the user stayed in; the window then goes into the tray, and the key typed next goes to the other.
# "restart": the panel is there at the start, ends and comes back (a panel restarted, or one that crashed), and the
# icon in the new panel opens the quick-access window by it.
# "hung": a frozen panel holds the tray from before the start and never takes the icon in, so the wait ends on the
# quick-access window all the same; the frozen panel then ends and a working one takes the icon in, and the window
# hides at a click into another program's window. "hung-during-start": the frozen panel comes while the program
# starts, after it found no tray, and the wait ends on the quick-access window as well.
# Arguments: the program, the engine's resource root, the probe, "within", "after", "restart", "hung" or
# "hung-during-start". Every wait is bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
probe="$3"
moment="$4"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
. "$(dirname "$0")/window_tools.sh"
. "$(dirname "$0")/tray_panel.sh"
other_pid=""
frozen_pid=""
_clean_up() {
    stop_tray_panel
    [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null
    [ -n "$frozen_pid" ] && kill "$frozen_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap _clean_up EXIT

# A frozen panel: takes the tray's X selection, tells the root it manages the tray, and never reads a message (the
# program's request to dock its icon among them). Sets $frozen_pid.
hold_a_frozen_tray() {
    python3 - >"$scratch/frozen.txt" 2>&1 <<'PY' &
import ctypes, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 \
    + [ctypes.c_ulong] * 2
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

display = x.XOpenDisplay(None)
root = x.XDefaultRootWindow(display)
owner = x.XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0)
selection = x.XInternAtom(display, b"_NET_SYSTEM_TRAY_S0", 0)
x.XSetSelectionOwner(display, selection, owner, 0)
manager = ClientMessage(type=33, window=root, message_type=x.XInternAtom(display, b"MANAGER", 0), format=32)
manager.l[1], manager.l[2] = selection, owner
x.XSendEvent(display, root, 0, 1 << 17, ctypes.byref(manager))   # StructureNotifyMask
x.XFlush(display)
while True:
    time.sleep(60)
PY
    frozen_pid=$!
    wait_until selection_owned _NET_SYSTEM_TRAY_S0 || { fail "the frozen panel holds no tray"; return 1; }
}

# The program's icon in the panel: its window smaller than 40 x 40 pixels.
icon_shown() {
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        set -- $(geometry_of "$id")
        [ "$3" -lt 40 ] && [ "$4" -lt 40 ] && echo "$id" && return 0
    done
    return 1
}

make_home
configure_signed_in_user "$probe"
# The debug lines say when the start's wait for a tray has ended.
printf '[Debug]\nExecution = Standard\n' >"$folder/config.ini"
start_other_program 600x400+700+300 || exit 1
xdotool mousemove 1000 500 click 1

# The program's bus is the session's: the panel's own is not its (an icon the panel draws is another test's).
session_bus=${DBUS_SESSION_BUS_ADDRESS:-}
if [ "$moment" = "restart" ]; then
    start_tray_panel || exit 1
elif [ "$moment" = "hung" ]; then
    hold_a_frozen_tray || exit 1
fi
DBUS_SESSION_BUS_ADDRESS=$session_bus HOME="$home" "$program" --minimized >"$home/out.txt" 2>&1 &
pid=$!
failures_before=$failures
if [ "$moment" = "hung-during-start" ]; then
    wait_for_line "TrayIcon: no system tray available" "$folder/log.txt" \
        || fail "the program found a tray before the frozen panel"
    hold_a_frozen_tray || exit 1
fi
if [ "$moment" = "hung" ] || [ "$moment" = "hung-during-start" ]; then
    line="MainWindow: a system tray is there but has not taken the icon in 5 s; showing the quick-access window"
    wait_for_line "$line" "$folder/log.txt" || fail "a tray that never took the icon in: no quick-access window shown"
    if quick=$(window_where larger_named "Orvel Eye Zevarez" 200 200 1000); then
        set -- $(geometry_of "$quick")
        echo "quick-access window at $1,$2 ${3}x$4"
    else
        fail "no quick-access window"
    fi
    if [ "$moment" = "hung" ] && [ -n "${quick:-}" ]; then
        # The frozen panel ends and a working one comes: the window shown for want of the icon's dock goes back to
        # being the tray's popup once the new panel holds the icon.
        kill "$frozen_pid" 2>/dev/null
        wait "$frozen_pid" 2>/dev/null
        frozen_pid=""
        wait_until tray_selection_free || fail "the ended frozen panel still holds the tray"
        start_tray_panel || exit 1
        poll_until 300 icon_shown >/dev/null || fail "the panel holds no icon of the program"
        wait_for_line "MainWindow: a system tray came up; the quick-access window goes back into it" \
            "$folder/log.txt" || fail "the program did not see the panel take the icon in"
        xdotool mousemove 1000 500 click 1
        gone "$quick" || fail "the quick-access window stays open after a click into another program's window"
        key_reached_the_other x || fail "the key typed after the click did not reach the window clicked"
    fi
    end_program "$home/out.txt" "$folder/log.txt"
    finish
fi
if [ "$moment" = "restart" ]; then
    poll_until 300 icon_shown >/dev/null || fail "the panel holds no icon of the program"
    restart_tray_panel || exit 1
else
    wait_for_line "TrayIcon: no system tray available" "$folder/log.txt" \
        || fail "the program found a tray before the panel"
fi
if [ "$moment" = "after" ]; then
    wait_for_line "MainWindow: no system tray came up in 5 s; showing the quick-access window" "$folder/log.txt" \
        || fail "the start without a tray showed no quick-access window"
    quick=$(window_where larger_named "Orvel Eye Zevarez" 200 200 1000) || fail "no quick-access window"
fi
if [ "$moment" != "restart" ]; then
    start_tray_panel || exit 1
    wait_for_line "MainWindow: a system tray came up; the quick-access window goes back into it" "$folder/log.txt" \
        || fail "the program did not see the tray come up"
fi
if [ "$moment" != "after" ]; then
    if [ "$moment" = "within" ]; then
        wait_for_line "MainWindow: the wait for a system tray ended with one; the start stays in it" \
            "$folder/log.txt" || fail "the start's wait for a tray did not end"
    fi
    # Not the overlays, which cover the screen and take nothing.
    shown=""
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        set -- $(geometry_of "$id")
        [ "$(xdotool getwindowname "$id")" = "Orvel Eye Zevarez" ] && [ "$3" -ge 200 ] && [ "$3" -lt 1000 ] \
            && shown="$1,$2 ${3}x$4"
    done
    [ -z "$shown" ] || fail "a start hidden in the tray shows a window at $shown"
    # The icon the panel now holds opens the quick-access window by the tray.
    poll_until 100 icon_shown >/dev/null || fail "the panel holds no icon of the program"
    icon=$(icon_shown)
    # Embedded: a window of the panel's holds it (one the X server took back from an ended panel is the root's).
    xwininfo -tree -id "$icon" | grep -q "Parent window id: .*(the root window)" && fail "the icon is not embedded"
    set -- $(geometry_of "$icon")
    [ $(($2 + $4)) -le "$(panel_edge top)" ] || fail "the icon at $1,$2 is not in the panel"
    icon_x=$(($1 + $3 / 2))
    xdotool mousemove $icon_x $(($2 + $4 / 2)) click 1
fi
if [ "$moment" = "after" ]; then
    # A tray's popup left while the user is in another program would be hidden by now.
    [ -n "${quick:-}" ] && { gone "$quick" || fail "the quick-access window stays open once the tray holds the icon"; }
    key_reached_the_other x || fail "the key typed once the tray came did not reach the other program"
elif quick=$(window_where larger_named "Orvel Eye Zevarez" 200 200 1000); then
    set -- $(geometry_of "$quick")
    echo "quick-access window at $1,$2 ${3}x$4"
    # Below the icon, wherever the panel put it, and off the panel.
    [ "$1" -le "$icon_x" ] && [ $(($1 + $3)) -ge "$icon_x" ] || fail "the quick-access window is not by the icon"
    [ "$2" -ge "$(panel_edge top)" ] || fail "the quick-access window covers the panel"
    xdotool mousemove 1000 500 click 1
    gone "$quick" || fail "the quick-access window stays open after a click into another program's window"
    key_reached_the_other x || fail "the key typed after the click did not reach the window clicked"
else
    fail "no quick-access window"
fi
end_program "$home/out.txt" "$folder/log.txt"

finish
