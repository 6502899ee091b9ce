#!/bin/sh
# Under xvfb-run and orvel_desktop_session bare: a signed-in user's start with the gaze overlay hidden for streaming,
# before any window manager runs (a program started from ~/.xinitrc ahead of `exec i3`), and then the window manager
# named by the last argument; on another desktop, that one replaces the desktop's (`i3 --replace`). The overlay for
# window capture stays off every screen and viewable: outside the window manager under one that would put it on a
# screen ("outside": i3, fluxbox, awesome), its window where the window manager leaves it there ("managed": openbox).
# Arguments: the program, the engine's resource root, the probe, the window manager, "outside" or "managed". Every
# wait is bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
probe="$3"
window_manager="$4"
expected="$5"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
. "$(dirname "$0")/window_tools.sh"
manager_pid=""
# The window manager writes into its home as it ends (fluxbox its slit list): it ends before the home goes.
trap '[ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null && wait "$manager_pid"; rm -rf "$scratch"' EXIT

# The overlay for window capture, viewable; prints its id.
overlay_shown() {
    for id in $(xdotool search --name "^Eye Tracking Overlay$" 2>/dev/null); do
        viewable "$id" && echo "$id" && return 0
    done
    return 1
}

overlay_managed() {
    id=$(overlay_shown) && managed "$id"
}

check_window() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'
}

# A window manager other than the one at the start (if any) has taken the screen.
window_manager_runs() {
    check=$(check_window)
    [ -n "$check" ] && [ "$check" != "$check_before" ] \
        && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$check"
}

make_home
configure_signed_in_user "$probe"
HOME="$home" "$probe" user-settings --user-folder "$folder" --analytics-id xvfb --set GazePointerEnabled true \
    --set StartTrackerAtAppLaunch true --set GazePointerForStreamingEnabled true >/dev/null || fail "probe failed"
HOME="$home" "$program" >"$home/out.txt" 2>&1 &
pid=$!
failures_before=$failures
poll_until 300 overlay_shown >/dev/null || fail "the overlay for window capture never showed"
printf '# i3 config file (v4)\nfont pango:monospace 8\n' >"$scratch/i3.conf"
# On a desktop that has one, the new window manager replaces it.
check_before=$(check_window)
replace=${check_before:+--replace}
# Its runtime folder holds what it leaves (i3's socket and error log), else in /tmp.
mkdir -m 0700 "$scratch/runtime"
case "$window_manager" in
i3) set -- i3 $replace -c "$scratch/i3.conf" ;;
*) set -- "$window_manager" $replace ;;
esac
HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" "$@" >"$scratch/manager.log" 2>&1 &
manager_pid=$!
poll_until 300 window_manager_runs || fail "$window_manager did not take the screen"
if [ "$expected" = "outside" ]; then
    wait_for_line "the window manager changed; the overlay for window capture is made again outside it" \
        "$folder/log.txt" || fail "the overlay was not made again outside $window_manager"
else
    poll_until 300 overlay_managed || fail "$window_manager did not take the overlay in"
fi
if overlay=$(poll_until 100 overlay_shown); then
    set -- $(geometry_of "$overlay")
    echo "overlay at $1,$2 ${3}x$4"
    root_width=$(geometry_of root | cut -d' ' -f3)
    [ "$1" -ge "$root_width" ] || fail "the overlay for window capture lies on the screen at $1,$2"
    if [ "$expected" = "outside" ]; then
        xwininfo -id "$overlay" | grep -q "Override Redirect State: yes" || fail "the overlay is $window_manager's window"
    else
        managed "$overlay" || fail "the overlay is not $window_manager's window"
    fi
else
    fail "the overlay for window capture is gone"
fi
end_program "$home/out.txt" "$folder/log.txt"

finish
