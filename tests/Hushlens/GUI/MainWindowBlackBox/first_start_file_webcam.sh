#!/bin/sh
# Under xvfb-run: a first start (fresh HOME) whose only camera plays the sample clip, as `make run` gives a machine
# without a webcam. The quick setup opens with the sign-in window over it (nobody is signed in); once the sign-in
# window and the preview's notice are closed the preview shows the clip's picture, moving, and once the wizard
# reaches its calibration step the engine logs that it found a face and the eyes indicator's eyes move.
# Arguments: the program, the engine's resource root, the camera scenario. Every wait is bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
export CORVANE_STREAMING_SCENARIO="$3"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
folder="$scratch/.local/share/Orvel Eye Zevarez"
. "$(dirname "$0")/window_tools.sh"

# Whether the point (dx, dy) of a window has the accent colour, a filled step dot's or a lit button's, not grey.
accent_at() {
    import -window "$1" "$scratch/point.png" 2>/dev/null &&
        [ "$(identify -format "%[fx:p{$2,$3}.b > 0.8 && p{$2,$3}.b - p{$2,$3}.g > 0.3]" "$scratch/point.png" \
            2>/dev/null)" = 1 ]
}

# Clicks the point (dx, dy) of a window.
click_in() {
    set -- "$1" "$2" "$3" $(geometry_of "$1")
    xdotool mousemove $(($4 + $2)) $(($5 + $3)) click 1
}

# Spread of the grey values (0 to 1) in a W x H box at X,Y of a grab of the window: a flat panel or a black
# picture gives about 0, a picture of the clip far more.
spread() {
    import -window "$1" "$scratch/grab.png" 2>/dev/null
    identify -format "%[fx:standard_deviation]" "$scratch/grab.png[$4x$5+$2+$3]"
}

# Root mean square difference (0 to 1) of the box between two grabs 0.5 s apart.
change() {
    import -window "$1" "$scratch/a.png" 2>/dev/null
    sleep 0.5
    import -window "$1" "$scratch/b.png" 2>/dev/null
    compare -metric RMSE "$scratch/a.png[$4x$5+$2+$3]" "$scratch/b.png[$4x$5+$2+$3]" null: 2>&1 |
        sed 's/.*(\(.*\)).*/\1/'
}

# Waits 30 s (longer under load) for a picture in the box.
wait_for_picture() {
    i=0
    tries=$(load_scaled 60)
    while [ $i -lt $tries ]; do
        value=$(spread "$@")
        awk -v v="$value" 'BEGIN {exit !(v > 0.05)}' && return 0
        sleep 0.5
        i=$((i + 1))
    done
    echo "last spread $value"
    return 1
}

HOME="$scratch" "$program" >"$scratch/out.txt" 2>&1 &
pid=$!

# The quick setup is 1280 x 720; its preview's picture lies in the middle of its upper half.
setup=$(window_where name "Orvel Eye Zevarez - Quick Setup") || fail "no quick setup window"
if sign_in=$(window_where size 1200 700); then
    echo "sign-in window over the quick setup"
    click_in "$sign_in" 1175 24
    gone "$sign_in" || fail "the sign-in window stays open after its close button"
else
    fail "no sign-in window (nobody is signed in on a first start)"
fi
if [ -n "$setup" ]; then
    # The preview's notice covers the picture until it is closed.
    click_in "$setup" 752 334
    if wait_for_picture "$setup" 560 290 160 120; then
        echo "preview shows a picture: spread $(spread "$setup" 560 290 160 120)"
    else
        fail "the preview stays dark"
    fi
    moved=$(change "$setup" 560 290 160 120)
    awk -v v="$moved" 'BEGIN {exit !(v > 0.005)}' && echo "preview moves: $moved" || fail "the preview does not move ($moved)"

    # Camera step, placement step (camera on top), tilt step, then the calibration step tracks for the wizard.
    # Each click waits for the sign of the one before: Next lit, the new step's dot filled.
    step=0
    for click in "639 652" "639 318" "772 652" "772 652"; do
        set -- $click
        if [ $2 -eq 652 ]; then
            poll_until 100 accent_at "$setup" 700 640 || fail "Next stays unlit at step $step"
            click_in "$setup" $1 $2
            step=$((step + 1))
            poll_until 100 accent_at "$setup" $((265 + 150 * step)) 65 || fail "the wizard does not reach step $step"
        else
            click_in "$setup" $1 $2
        fi
    done
    i=0
    tries=$(load_scaled 300)
    while [ $i -lt $tries ] && ! grep -q "oculith: first face found" "$folder/core.log" 2>/dev/null
    do
        sleep 0.1
        i=$((i + 1))
    done
    grep "oculith: first face found" "$folder/core.log" 2>/dev/null || fail "the engine found no face"
    # The eyes indicator fills the middle of the step: its two eyes follow the clip's head.
    if wait_for_picture "$setup" 400 270 480 280; then
        moved=$(change "$setup" 400 270 480 280)
        awk -v v="$moved" 'BEGIN {exit !(v > 0.002)}' && echo "eyes move: $moved" || fail "the eyes stand still ($moved)"
    else
        fail "the eyes indicator shows no eyes"
    fi
    import -window root "$scratch/calibration_step.png" 2>/dev/null
    [ -n "${ORVEL_KEEP_SCREENSHOT:-}" ] && cp "$scratch/calibration_step.png" "$ORVEL_KEEP_SCREENSHOT"
fi

kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"

[ $failures -eq 0 ] && echo "PASS" && exit 0
cat "$scratch/out.txt" | tail -n 20
exit 1
