#!/bin/sh
# Under xvfb-run and orvel_desktop_session, on a desktop whose panel holds the tray: a signed-in user's later start,
# while another program's window (xev, which prints the keys it gets) has the keyboard, shows the quick-access window
# by the tray, off the panel. A click back into the other window hides it, and the key typed next goes there.
# Arguments: the program, the engine's resource root, the probe, where the panel runs ("bottom" or "own_top": the
# desktop's own, with its tray at the right end; "own_left" or "own_right": the desktop's own down that edge, with its
# tray at the bottom end; "top": xfce4-panel's tray, started here) and, optionally, the scale the program's Qt draws
# at (QT_SCALE_FACTOR, as a high-density screen's setting gives it). Every wait is bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
probe="$3"
panel="$4"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
. "$(dirname "$0")/window_tools.sh"
. "$(dirname "$0")/tray_panel.sh"
other_pid=""
trap 'stop_tray_panel; [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

make_home
configure_signed_in_user "$probe"

if [ "$panel" = "top" ]; then
    start_tray_panel || exit 1
fi

start_other_program 600x400+200+200 || exit 1
# The user works in it: a click there makes it the active window.
xdotool mousemove 240 260 click 1
key_reached_the_other a || fail "the other program does not get the keys before the start"

env ${5:+QT_SCALE_FACTOR=$5} HOME="$home" "$program" >"$home/out.txt" 2>&1 &
pid=$!
failures_before=$failures
if quick=$(window_where larger_named "Orvel Eye Zevarez" 200 200); then
    set -- $(geometry_of "$quick")
    echo "quick-access window at $1,$2 ${3}x$4"
    import -window root "$scratch/shown.png" 2>/dev/null
    [ -n "${ORVEL_KEEP_SCREENSHOT:-}" ] && cp "$scratch/shown.png" "$ORVEL_KEEP_SCREENSHOT"
    by_the_tray "quick-access window" "$quick" "$panel"
    xdotool mousemove 240 260 click 1
    gone "$quick" || fail "the quick-access window stays open after a click into another program's window"
    key_reached_the_other x || fail "the key typed after the click did not reach the window clicked"
    grep -q "no system tray available" "$folder/log.txt" && fail "the program saw no tray host"
else
    fail "no quick-access window"
fi
end_program "$home/out.txt" "$folder/log.txt"

finish
