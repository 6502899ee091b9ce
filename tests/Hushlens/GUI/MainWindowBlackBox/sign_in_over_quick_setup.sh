#!/bin/sh
# Under xvfb-run and orvel_desktop_session, on the desktop named by the third argument (bare, openbox_picom, xfwm4,
# kwin, ...): three fresh starts, and at each the sign-in window stands over the quick setup once the program has
# raised it and it has the focus, in the X server's stacking of the root's children (a managed window by its frame;
# the window managers' _NET_CLIENT_LIST_STACKING is not read, as JWM writes it top first); the quick setup is a window
# of its own (transient for none), the sign-in window its dialog. Arguments: the program, the engine's resource
# root, the desktop. Every wait is bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
desktop="$3"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/window_tools.sh"

# The window that has the focus: the window manager's active window, or the X input focus on a bare server.
focused_window() {
    if [ "$desktop" = "bare" ]; then
        xdotool getwindowfocus 2>/dev/null
    else
        # xfwm4 writes a second, empty entry after the window.
        xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p' \
            | xargs printf "%d\n" 2>/dev/null
    fi
}

# The root's children from the bottom up, in decimal.
stacking() {
    xwininfo -root -children | awk '/^ +0x/{print $1}' | tac |   # xwininfo lists the top first
        while read -r id; do printf "%d\n" "$id"; done
}

# The root's child that holds the window: the window itself, or the frame a window manager put it in.
top_level_of() {
    id=$1
    while tree=$(xwininfo -tree -id "$id" 2>/dev/null); do
        parent=$(echo "$tree" | awk '/Parent window id:/ {print $4}')
        [ "$parent" = "$(echo "$tree" | awk '/Root window id:/ {print $4}')" ] && printf "%d\n" "$id" && return 0
        id=$parent
    done
    return 1
}

position_of() {
    stacking | awk -v id="$(top_level_of "$1")" '$1 == id {print NR; exit}'
}

run=1
while [ $run -le 3 ]; do
    home="$scratch/run$run"
    folder="$home/.local/share/Orvel Eye Zevarez"
    mkdir -p "$folder"
    # The debug lines say when the program has raised the sign-in window.
    printf '[Debug]\nExecution = Standard\n' >"$folder/config.ini"
    HOME="$home" "$program" >"$home/out.txt" 2>&1 &
    pid=$!
    failures_before=$failures
    if setup=$(window_where name "Orvel Eye Zevarez - Quick Setup") && sign_in=$(window_where size 1200 700); then
        wait_for_line "_showUserAuthenticationDialog: shown, raised and activated" "$folder/log.txt" \
            || fail "run $run: the program never raised the sign-in window"
        i=0
        tries=$(load_scaled 300)
        while [ $i -lt $tries ] && [ "$(focused_window)" != "$sign_in" ]; do
            sleep 0.1
            i=$((i + 1))
        done
        [ "$(focused_window)" = "$sign_in" ] || fail "run $run: the sign-in window never took the focus"
        below=$(position_of "$setup")
        above=$(position_of "$sign_in")
        echo "run $run: quick setup at $below, sign-in at $above from the bottom"
        # A taskbar (lxqt-panel's, KDE's) leaves out a window transient for another normal or dialog window: the
        # quick setup stands on its own, the sign-in window over it as its dialog.
        xprop -id "$setup" WM_TRANSIENT_FOR | grep -q "not found" \
            || fail "run $run: the quick setup is transient for another window: $(xprop -id "$setup" WM_TRANSIENT_FOR)"
        xprop -id "$setup" _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "run $run: the quick setup skips the taskbar"
        owner=$(xprop -id "$sign_in" WM_TRANSIENT_FOR | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p' | xargs printf "%d" 2>/dev/null)
        [ "$owner" = "$setup" ] || fail "run $run: the sign-in window is not the quick setup's dialog (owner $owner)"
        [ -n "$below" ] && [ -n "$above" ] && [ "$above" -gt "$below" ] \
            || fail "run $run: the sign-in window is not over the quick setup"
    else
        fail "run $run: no quick setup and sign-in window"
    fi
    end_program "$home/out.txt" "$folder/log.txt"
    run=$((run + 1))
done

[ $failures -eq 0 ] && echo "PASS" && exit 0
exit 1
