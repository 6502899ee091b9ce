#!/bin/sh
# Under xvfb-run and orvel_desktop_session: a signed-in user's start hidden in the tray (--minimized, as at a login)
# on a desktop with no tray, while the user types in another program's window (xev). Once the wait for a tray ends,
# the quick-access window is on screen, the only way back into the program, and the user keeps the keyboard: the key
# typed next reaches the other program. A click into the quick-access window then gives it the keyboard. With a
# fourth argument (icewm or i3), the session is bare and the script runs that window manager without its panel, so
# without a tray.
# Arguments: the program, the engine's resource root, the probe, and optionally the window manager. Every wait is
# bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
probe="$3"
window_manager="${4:-}"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
. "$(dirname "$0")/window_tools.sh"
other_pid=""
manager_pid=""
_clean_up() {
    [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null
    [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null && wait "$manager_pid"
    rm -rf "$scratch"
}
trap _clean_up EXIT

window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

focus_left_the_other() {
    ! other_has_the_focus
}

# The window manager's own settings, in the scratch home: icewm without its taskbar, i3 without a bar.
if [ -n "$window_manager" ]; then
    mkdir -p "$scratch/icewm"
    mkdir -m 0700 "$scratch/runtime"
    case "$window_manager" in
    icewm)
        printf 'ShowTaskBar=0\n' >"$scratch/icewm/preferences"
        set -- env ICEWM_PRIVCFG="$scratch/icewm" icewm ;;
    i3)
        printf '# i3 config file (v4)\nfont pango:monospace 8\n' >"$scratch/i3.conf"
        set -- i3 -c "$scratch/i3.conf" ;;
    esac
    HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" "$@" >"$scratch/manager.log" 2>&1 &
    manager_pid=$!
    poll_until 300 window_manager_runs || { fail "$window_manager did not take the screen"; finish; }
fi
make_home
configure_signed_in_user "$probe"
start_other_program 600x400+200+200 || exit 1
set -- $(geometry_of "$other")
xdotool mousemove $(($1 + 40)) $(($2 + 60)) click 1
key_reached_the_other a || fail "the key typed before the start did not reach the other program"

HOME="$home" "$program" --minimized >"$home/out.txt" 2>&1 &
pid=$!
failures_before=$failures
wait_for_line "MainWindow: no system tray came up in 5 s; showing the quick-access window" "$folder/log.txt" \
    || fail "the start without a tray showed no quick-access window"
if quick=$(window_where larger_named "Orvel Eye Zevarez" 200 200 1000); then
    set -- $(geometry_of "$quick")
    echo "quick-access window at $1,$2 ${3}x$4"
    # A focus taken at the map comes a moment after it.
    poll_until 20 focus_left_the_other
    key_reached_the_other x || fail "the key typed once the quick-access window showed did not reach the other program"
    viewable "$quick" || fail "the quick-access window is not on screen"
    # Its title row: a click there gives it the keyboard, as a click into any window does.
    set -- $(geometry_of "$quick")
    xdotool mousemove $(($1 + 20)) $(($2 + 12)) click 1
    poll_until 50 focus_left_the_other || fail "a click into the quick-access window left the keyboard elsewhere"
    viewable "$quick" || fail "a click into the quick-access window hid it"
else
    fail "no quick-access window"
fi
end_program "$home/out.txt" "$folder/log.txt"

finish
