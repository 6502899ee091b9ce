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

# How many tries a wait of N tries on an idle machine gets: N times the one-minute load average per core, rounded
# up and kept from 1 to 4, the rule the C++ tests' waits follow.
load_scaled() {
    awk -v n="$1" -v cores="$(getconf _NPROCESSORS_ONLN)" '{
        f = $1 / (cores > 0 ? cores : 1); k = int(f); if (k < f) k++
        if (k < 1) k = 1; if (k > 4) k = 4
        print n * k
    }' /proc/loadavg
}
