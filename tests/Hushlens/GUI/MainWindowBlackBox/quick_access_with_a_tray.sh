#!/bin/sh
# Under xvfb-run and orvel_desktop_session, with a tray: a later start shows the quick-access window and, nobody being
# signed in, the sign-in window, which takes the focus. The quick-access window stays on screen beside it and after it
# closes. Arguments: the program, the engine's resource root, the probe, where the panel runs ("bottom": the desktop's
# own; "top": xfce4-panel's tray, started here). Every wait is bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
probe="$3"
panel="$4"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
. "$(dirname "$0")/window_tools.sh"
. "$(dirname "$0")/tray_panel.sh"
trap 'stop_tray_panel; rm -rf "$scratch"' EXIT

make_home
HOME="$home" "$probe" user-settings --user-folder "$folder" --analytics-id xvfb \
    --set CameraUid '"SYN-WEBCAM-0001"' --set MainScreenUid '"configured-screen"' >/dev/null || fail "probe failed"
# The debug lines say when the program has seen the focus move.
printf '[Debug]\nExecution = Standard\n' >"$folder/config.ini"

logged() {
    wait_for_line "$1" "$folder/log.txt"
}

if [ "$panel" = "top" ]; then
    start_tray_panel || exit 1
fi
HOME="$home" "$program" >"$home/out.txt" 2>&1 &
pid=$!
failures_before=$failures
# The sign-in window bears the quick-access window's name, and the window managers list the two in either order.
if sign_in=$(window_where size 1200 700) && quick=$(window_where named_other "Orvel Eye Zevarez" "$sign_in"); then
    # Whichever of the two the window manager lets keep the focus, both stay on screen.
    i=0
    tries=$(load_scaled 300)
    focused=""
    while [ $i -lt $tries ] && [ "$focused" != "$quick" ] && [ "$focused" != "$sign_in" ]; do
        sleep 0.1
        focused=$(xdotool getwindowfocus 2>/dev/null)
        i=$((i + 1))
    done
    if [ "$focused" = "$sign_in" ]; then
        logged "TrayMenu: the focus went to another window of the program; staying open" \
            || fail "the program did not see the sign-in window take the focus"
    fi
    viewable "$quick" || fail "the quick-access window hid as the sign-in window took the focus"
    # The click gives the sign-in window the focus first, if it had not taken it.
    set -- $(geometry_of "$sign_in")
    xdotool mousemove $(($1 + 1175)) $(($2 + 24)) click 1
    gone "$sign_in" || fail "the sign-in window stays open after its close button"
    logged "TrayMenu: the window that took the focus hid; staying open" \
        || fail "the quick-access window did not see the sign-in window go"
    viewable "$quick" || fail "nothing is on screen after the sign-in window closed"
    grep -q "no system tray available" "$folder/log.txt" && fail "the program saw no tray host"
else
    fail "no quick-access window and sign-in window"
fi
import -window root "$scratch/end.png" 2>/dev/null
[ -n "${ORVEL_KEEP_SCREENSHOT:-}" ] && cp "$scratch/end.png" "$ORVEL_KEEP_SCREENSHOT"
end_program "$home/out.txt" "$folder/log.txt"

finish
