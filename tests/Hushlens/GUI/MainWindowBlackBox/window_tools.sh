# Sourced by the xvfb scripts of this folder: failure counting and window geometry over xdotool and xwininfo.
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# "X Y W H" of a window, X and Y on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2}
        END {print x, y, w, h}'
}
