#!/bin/sh
# Under xvfb-run: a fresh start maps the quick setup, 1280 x 720 and centred; a configured start shows the
# quick-access window instead. Arguments: the program, the engine's resource root, the probe.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
probe="$3"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/window_tools.sh"

# Waits 30 s (longer under load) for a viewable window with the exact name; prints its id.
window_named() {
    i=0
    tries=$(load_scaled 300)
    while [ $i -lt $tries ]; do
        for id in $(xdotool search --onlyvisible --name ".*" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id")" = "$1" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

start_program() {
    home="$1"
    HOME="$home" "$program" >"$home/out.txt" 2>&1 &
    pid=$!
    failures_before=$failures
}

# A run that fails shows what the program said, and its log, to tell a hang from a crash.
stop_program() {
    end_program "$home/out.txt" "$home/.local/share/Orvel Eye Zevarez/log.txt"
}

screen=$(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END {print w, h}')
screen_w=${screen% *}
screen_h=${screen#* }

# Fresh start.
mkdir -p "$scratch/fresh"
start_program "$scratch/fresh"
if id=$(window_named "Orvel Eye Zevarez - Quick Setup"); then
    set -- $(geometry_of "$id")
    echo "quick setup at $1,$2 size $3x$4 on ${screen_w}x${screen_h}"
    [ "$3" -eq 1280 ] && [ "$4" -eq 720 ] || fail "quick setup is $3x$4, not 1280x720"
    # Qt's centre of an even-sized area lies half a pixel up and left: one pixel either way is centred.
    dx=$(($1 - (screen_w - 1280) / 2))
    dy=$(($2 - (screen_h - 720) / 2))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] || fail "quick setup at $1,$2 is not centred"
else
    fail "no quick setup window"
fi
stop_program

# Configured start: camera and main screen stored.
folder="$scratch/configured/.local/share/Orvel Eye Zevarez"
mkdir -p "$folder"
HOME="$scratch/configured" "$probe" user-settings --user-folder "$folder" --analytics-id xvfb \
    --set CameraUid '"SYN-WEBCAM-0001"' --set MainScreenUid '"configured-screen"' >/dev/null || fail "probe failed"
start_program "$scratch/configured"
# Without a tray icon (a bare X server has none) the quick-access window opens and stays open.
if id=$(window_named "Orvel Eye Zevarez"); then
    set -- $(geometry_of "$id")
    echo "quick access at $1,$2 size $3x$4"
else
    fail "no quick-access window"
fi
for id in $(xdotool search --onlyvisible --name ".*" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = "Orvel Eye Zevarez - Quick Setup" ] && fail "quick setup shown on a configured start"
done
stop_program

# Configured start that switches the tracker on while the stored main screen is not there: the reconfiguration
# popup is mapped, 332 pixels wide inside its 1-pixel border, and SIGTERM still ends the run with status 0.
folder="$scratch/popup/.local/share/Orvel Eye Zevarez"
mkdir -p "$folder"
HOME="$scratch/popup" "$probe" user-settings --user-folder "$folder" --analytics-id xvfb \
    --set CameraUid '"SYN-WEBCAM-0001"' --set MainScreenUid '"no-such-screen"' \
    --set StartTrackerAtAppLaunch true >/dev/null || fail "probe failed"
start_program "$scratch/popup"
popup_width=""
i=0
tries=$(load_scaled 300)
while [ $i -lt $tries ] && [ -z "$popup_width" ]; do
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        set -- $(geometry_of "$id")
        [ "$3" -eq 334 ] && popup_width=$3
    done
    sleep 0.1
    i=$((i + 1))
done
[ "$popup_width" = "334" ] && echo "reconfiguration popup mapped, 334 wide" || fail "no 332-pixel-wide popup"
stop_program
grep -q "App session duration: " "$folder/log.txt" || fail "the quit order did not finish with the popup open"

[ $failures -eq 0 ] && echo "PASS" && exit 0
exit 1
