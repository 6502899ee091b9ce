# Sourced by the xvfb scripts of this folder: failure counting, window geometry and bounded waits for windows, over
# xdotool and xwininfo; the scratch home of a start, and another program's window that prints the keys it gets.
failures=0

# The program reaches no service outside the test: analytics and the OpenTrack files go to a closed local port.
export ORVEL_ANALYTICS_API_HOST="${ORVEL_ANALYTICS_API_HOST:-http://127.0.0.1:9}"
export ORVEL_OPENTRACK_RAW_BASE_URL="${ORVEL_OPENTRACK_RAW_BASE_URL:-http://127.0.0.1:9/}"

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# "X Y W H" of the window $1 ("root" for the whole screen), X and Y on the screen.
geometry_of() {
    if [ "$1" = root ]; then set -- -root; else set -- -id "$1"; fi
    xwininfo "$@" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2}
        END {print x, y, w, h}'
}

# How many tries a wait of N tries on an idle machine gets: N times the one-minute load average per core, rounded
# up and kept from 1 to 4, or ORVEL_TEST_TIME_FACTOR (a whole number from 1 to 100) when that is larger, the rule
# the C++ tests' waits follow.
load_scaled() {
    awk -v n="$1" -v cores="$(getconf _NPROCESSORS_ONLN)" -v asked="${ORVEL_TEST_TIME_FACTOR:-}" '{
        f = $1 / (cores > 0 ? cores : 1); k = int(f); if (k < f) k++
        if (k < 1) k = 1; if (k > 4) k = 4
        if (asked ~ /^[0-9]+$/ && asked + 0 >= 1 && asked + 0 <= 100 && asked + 0 > k) k = asked + 0
        print n * k
    }' /proc/loadavg
}

# Waits 30 s (longer under load) for a viewable window of the program started as $pid; prints its id.
#   window_where name TEXT | size W H | larger_named TEXT W H [MAXW] (at least W x H, narrower than MAXW)
#                | named_other TEXT ID (not ID)
window_where() {
    i=0
    tries=$(load_scaled 300)
    while [ $i -lt $tries ]; do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            name=$(xdotool getwindowname "$id")
            size=$(geometry_of "$id" | awk '{print $3, $4}')
            w=${size% *}
            h=${size#* }
            case "$1" in
            name) [ "$name" = "$2" ] && echo "$id" && return 0 ;;
            size) [ "$w" -eq "$2" ] && [ "$h" -eq "$3" ] && echo "$id" && return 0 ;;
            larger_named) [ "$name" = "$2" ] && [ "$w" -ge "$3" ] && [ "$h" -ge "$4" ] && [ "$w" -lt "${5:-99999}" ] \
                && echo "$id" && return 0 ;;
            named_other) [ "$name" = "$2" ] && [ "$id" != "$3" ] && echo "$id" && return 0 ;;
            esac
        done
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

# Runs the command every 0.1 s until it succeeds, at most $1 tries (more under load, as load_scaled gives).
poll_until() {
    tries_left=$(load_scaled "$1")
    shift
    while [ "$tries_left" -gt 0 ]; do
        "$@" && return 0
        sleep 0.1
        tries_left=$((tries_left - 1))
    done
    return 1
}

# Whether the window manager lists the window $1 among those it manages (_NET_CLIENT_LIST).
managed() {
    xprop -root _NET_CLIENT_LIST 2>/dev/null | tr ',#' '  ' | tr ' ' '\n' | grep -v '^$' \
        | while read -r id; do printf "%d\n" "$id" 2>/dev/null; done | grep -qx "$(printf "%d" "$1")"
}

# Waits 10 s (longer under load) for a window to be no longer viewable, and for the window manager to have let it
# go: a click made while it still holds the window can be its own (muffin takes one so).
gone() {
    i=0
    tries=$(load_scaled 100)
    while [ $i -lt $tries ]; do
        if ! xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; then
            managed "$1" || return 0
        fi
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

# Waits 30 s (longer under load) for the file $2 to hold the line part $1.
wait_for_line() {
    i=0
    tries=$(load_scaled 300)
    while [ $i -lt $tries ]; do
        grep -qF "$1" "$2" 2>/dev/null && return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}

# Ends the program started as $pid with SIGTERM and fails unless it exits with 0; when a check failed since
# $failures_before, shows the end of its output ($1) and of its log ($2, when given).
end_program() {
    kill -TERM "$pid" 2>/dev/null
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
    if [ $failures -gt $failures_before ]; then
        echo "--- the program's output:"
        tail -n 40 "$1"
        if [ -n "${2:-}" ]; then
            echo "--- its log:"
            tail -n 40 "$2" 2>/dev/null
        fi
    fi
}

# Clicks the point dx from the right edge and dy below the top of a window (its own close button: a window manager
# that tiles it, i3's, gives it another width), then waits for the window to go.
close_at() {
    set -- "$1" "$2" "$3" "$4" $(geometry_of "$1")
    xdotool mousemove $(($5 + $7 - $2)) $(($6 + $3)) click 1
    gone "$1" || fail "the $4 stays open after its close button"
}

# Whether the window $1 is mapped and viewable.
viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"
}

# The edge of the band that the viewable panels (docks, or windows that keep a strut: icewm's taskbar) along the $1
# edge of the screen ("top", "bottom", "left" or "right") keep: the farthest inner edge of those that touch that edge
# of the screen; empty where no panel does.
panel_edge() {
    xwininfo -root -tree | awk '$1 ~ /^0x/ {print $1}' | while read -r window; do
        xprop -id "$window" _NET_WM_WINDOW_TYPE _NET_WM_STRUT_PARTIAL _NET_WM_STRUT 2>/dev/null \
            | grep -q "_NET_WM_WINDOW_TYPE_DOCK\|_NET_WM_STRUT\(_PARTIAL\)\?(CARDINAL)" || continue
        viewable "$window" && geometry_of "$window"
    done | awk -v side="$1" -v width="$(geometry_of root | cut -d' ' -f3)" \
        -v height="$(geometry_of root | cut -d' ' -f4)" '
        side == "top" && $2 == 0 && (edge == "" || $2 + $4 > edge) { edge = $2 + $4 }
        side == "bottom" && $2 + $4 == height && (edge == "" || $2 < edge) { edge = $2 }
        side == "left" && $1 == 0 && (edge == "" || $1 + $3 > edge) { edge = $1 + $3 }
        side == "right" && $1 + $3 == width && (edge == "" || $1 < edge) { edge = $1 }
        END { print edge }'
}

# Checks that the window $2, named $1 in the failures, stands by the tray and off every panel along that edge: at the
# right end of a panel along the $3 ("bottom" or "own_top": the desktop's own; "top": xfce4-panel's), or at the
# bottom end of the desktop's own panel down the left or right edge ("own_left", "own_right").
by_the_tray() {
    case "$3" in
    bottom) side=bottom ;;
    own_left) side=left ;;
    own_right) side=right ;;
    *) side=top ;;
    esac
    edge=$(panel_edge "$side")
    [ -n "$edge" ] || { fail "no panel along the $side"; return; }
    set -- "$1" "$side" $(geometry_of "$2") $(geometry_of root)
    case "$2" in
    top | bottom)
        [ $(($3 + $5 / 2)) -gt $(($9 / 2)) ] || fail "the $1 is far from the tray at the right end of the panel" ;;
    *)
        [ $(($4 + $6 / 2)) -gt $((${10} / 2)) ] || fail "the $1 is far from the tray at the bottom end of the panel" ;;
    esac
    case "$2" in
    top)
        [ $(($4 + $6 / 2)) -lt $((${10} / 2)) ] || fail "the $1 is far from the tray along the top"
        [ "$4" -ge "$edge" ] || fail "the $1 covers the panel (which reaches down to $edge)" ;;
    bottom)
        [ $(($4 + $6 / 2)) -gt $((${10} / 2)) ] || fail "the $1 is far from the tray along the bottom"
        [ $(($4 + $6)) -le "$edge" ] || fail "the $1 covers the panel (which starts at $edge)" ;;
    left)
        [ $(($3 + $5 / 2)) -lt $(($9 / 2)) ] || fail "the $1 is far from the tray down the left"
        [ "$3" -ge "$edge" ] || fail "the $1 covers the panel (which reaches right to $edge)" ;;
    right)
        [ $(($3 + $5 / 2)) -gt $(($9 / 2)) ] || fail "the $1 is far from the tray down the right"
        [ $(($3 + $5)) -le "$edge" ] || fail "the $1 covers the panel (which starts at $edge)" ;;
    esac
}

# The home the program starts with ($home) and its user folder ($folder), under $scratch.
make_home() {
    home="$scratch/home"
    folder="$home/.local/share/Orvel Eye Zevarez"
    mkdir -p "$folder"
}

# A signed-in user's later start in $home: kept signed in, the synthetic webcam and Xvfb's one screen, named
# "screen", stored through the probe $1.
configure_signed_in_user() {
    printf '{"current_user": {"email": "returning.user@example.invalid"}}' >"$home/user_auth.json"
    export CORVANE_USER_AUTH_SCENARIO="$home/user_auth.json"
    HOME="$home" "$1" user-settings --user-folder "$folder" --analytics-id xvfb \
        --set CameraUid '"SYN-WEBCAM-0001"' --set MainScreenUid '"screen"' --set KeepSignedIn true >/dev/null \
        || fail "probe failed"
}

# Another program's window, the one the user works in: xev at the geometry $1, printing the keys it gets to
# $scratch/other.txt. Sets $other_pid and, once it shows, $other, its window; fails when it shows none.
start_other_program() {
    xev -geometry "$1" -event keyboard >"$scratch/other.txt" 2>&1 &
    other_pid=$!
    poll_until 100 other_shows || { fail "xev shows no window"; return 1; }
    other=$(xdotool search --onlyvisible --name "^Event Tester$" | head -n 1)
}

other_shows() {
    xdotool search --onlyvisible --name "^Event Tester$" >/dev/null 2>&1
}

other_has_the_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$other" ]
}

other_printed() {
    grep -q "(keysym 0x[0-9a-f]*, $1)" "$scratch/other.txt"
}

# Types the key $1 once the other program's window has the focus (or 5 s have passed, longer under load), and
# waits 10 s (longer under load) until the other program has printed it.
key_reached_the_other() {
    poll_until 50 other_has_the_focus
    xdotool key "$1"
    poll_until 100 other_printed "$1"
}

# A session bus of the test's own at $scratch/session_bus, which answers, and a private runtime folder; sets
# $bus_pid, the caller's to end. Ends the script where no bus comes up.
start_session_bus() {
    mkdir -m 700 "$scratch/run"
    export XDG_RUNTIME_DIR="$scratch/run"
    dbus-daemon --session --fork --address="unix:path=$scratch/session_bus" --print-pid=3 3>"$scratch/bus.pid" \
        || { echo "FAIL: no session bus"; exit 1; }
    bus_pid=$(cat "$scratch/bus.pid")
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/session_bus"
}

# Whether every process $@ is stopped: a stopped process reads nothing it is sent.
all_stopped() {
    for p in "$@"; do
        [ "$(sed 's/.*) //' "/proc/$p/stat" 2>/dev/null | cut -d' ' -f1)" = T ] || return 1
    done
}

# Ends the script: status 0 and "PASS" when no check failed, 1 otherwise.
finish() {
    [ $failures -eq 0 ] && echo "PASS" && exit 0
    exit 1
}
