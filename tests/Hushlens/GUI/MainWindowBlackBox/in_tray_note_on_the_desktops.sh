#!/bin/sh
# Under xvfb-run and orvel_desktop_session, on a desktop whose panel holds the tray: a first start, while another
# program's window (xev, which prints the keys it gets) is the one the user works in, walks the sign-in window, the
# quick setup and the settings window, each closed by its own close button. Then the note that the program runs on in
# the tray shows by the tray, off the panel; a click back into the other window leaves the note open and the key
# typed next goes there. Arguments: the program, the engine's resource root, where the panel runs ("bottom" or
# "own_top": the desktop's own, with its tray at the right end; "own_left" or "own_right": the desktop's own down
# that edge, with its tray at the bottom end; "top": xfce4-panel's tray, started here). Every wait is bounded.
set -u
program="$1"
export OCULITH_SDK_ROOT="$2"
panel="$3"
export QT_QPA_PLATFORM=xcb   # the X server of xvfb-run, whatever the test runner set
scratch=$(mktemp -d)
. "$(dirname "$0")/window_tools.sh"
. "$(dirname "$0")/tray_panel.sh"
other_pid=""
trap 'stop_tray_panel; [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null; rm -rf "$scratch"' EXIT

make_home

if [ "$panel" = "top" ]; then
    start_tray_panel || exit 1
fi
start_other_program 600x400+700+300 || exit 1
xdotool mousemove 1000 500 click 1

HOME="$home" "$program" >"$home/out.txt" 2>&1 &
pid=$!
failures_before=$failures
if setup=$(window_where name "Orvel Eye Zevarez - Quick Setup"); then
    sign_in=$(window_where size 1200 700) && close_at "$sign_in" 25 24 "sign-in window" || fail "no sign-in window"
    close_at "$setup" 26 24 "quick setup"
    if settings=$(window_where name "Orvel Eye Zevarez - Settings"); then
        close_at "$settings" 26 24 "settings window"
        # The note is wider than the quick-access window (275 px), which a tray keeps hidden here.
        if note=$(window_where larger_named "Orvel Eye Zevarez" 400 300); then
            set -- $(geometry_of "$note")
            echo "note at $1,$2 ${3}x$4"
            import -window root "$scratch/note.png" 2>/dev/null
            [ -n "${ORVEL_KEEP_SCREENSHOT:-}" ] && cp "$scratch/note.png" "$ORVEL_KEEP_SCREENSHOT"
            by_the_tray note "$note" "$panel"
            xdotool mousemove 1000 500 click 1
            key_reached_the_other x || fail "the key typed after a click elsewhere did not reach the window clicked"
            viewable "$note" || fail "the note went away at a click elsewhere"
        else
            fail "no note that the program runs on in the tray"
        fi
    else
        fail "no settings window after the quick setup closed"
    fi
    grep -q "no system tray available" "$folder/log.txt" && fail "the program saw no tray host"
else
    fail "no quick setup window"
fi
end_program "$home/out.txt" "$folder/log.txt"

finish
