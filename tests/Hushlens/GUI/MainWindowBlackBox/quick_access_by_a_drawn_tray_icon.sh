#!/bin/sh
# Under xvfb-run and orvel_desktop_session, with xfce4-panel along the top, its tray alone at the panel's left end: a
# tray that draws the icon itself (a StatusNotifier host) tells the program nothing of the icon's place. A signed-in
# user's later start shows the quick-access window; a click elsewhere hides it; a click on the icon brings it back by
# the icon, below the panel. With "restart" the panel ends and comes back before that click, and the new panel shows
# the icon again. Arguments: the program, the engine's resource root, the probe, and "restart" or nothing. Every wait
# is bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
probe="$3"
moment="${4:-}"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
. "$(dirname "$0")/window_tools.sh"
. "$(dirname "$0")/tray_panel.sh"
trap 'stop_tray_panel; rm -rf "$scratch"' EXIT

# The panel's host knows of the program's icon (the panel draws what it registers).
icon_registered() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:RegisteredStatusNotifierItems 2>/dev/null | grep -q "string \"[^\"]"
}

make_home
configure_signed_in_user "$probe"

start_tray_panel || exit 1
HOME="$home" "$program" >"$home/out.txt" 2>&1 &
pid=$!
failures_before=$failures
if quick=$(window_where larger_named "Orvel Eye Zevarez" 200 200); then
    xdotool mousemove 960 600 click 1
    gone "$quick" || fail "the quick-access window stays open after a click elsewhere"
    if [ "$moment" = "restart" ]; then
        restart_tray_panel || exit 1
        wait_until icon_registered || fail "the program's icon is not registered with the new panel"
    fi
    # The panel is 30 pixels high; its one icon stands at its start.
    xdotool mousemove 12 14 click 1
    if poll_until 100 viewable "$quick"; then
        set -- $(geometry_of "$quick")
        echo "quick-access window at $1,$2 ${3}x$4"
        import -window root "$scratch/shown.png" 2>/dev/null
        [ -n "${ORVEL_KEEP_SCREENSHOT:-}" ] && cp "$scratch/shown.png" "$ORVEL_KEEP_SCREENSHOT"
        [ $(($1 + $3 / 2)) -lt 960 ] && [ $(($2 + $4 / 2)) -lt 540 ] || fail "the quick-access window is far from the icon"
        [ "$2" -ge 30 ] || fail "the quick-access window covers the panel"
    else
        fail "a click on the tray icon did not bring the quick-access window back"
    fi
    grep -q "no system tray available" "$folder/log.txt" && fail "the program saw no tray host"
else
    fail "no quick-access window"
fi
end_program "$home/out.txt" "$folder/log.txt"

finish
