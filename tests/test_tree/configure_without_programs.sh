#!/bin/sh
# configure_without_programs.sh SOURCE CMAKE CTEST CXX PROGRAM...
# Configures SOURCE in a scratch folder with each PROGRAM hidden (an unexecutable file bound over it in a mount
# namespace of this test's own), then lists and runs the X server tests there. Status 77 where no such namespace can
# be made (not root).
set -u
source=$1 cmake=$2 ctest=$3 cxx=$4
shift 4

if [ "$(id -u)" != 0 ] || ! unshare -m true 2>/dev/null; then
    echo "cannot hide programs here: no mount namespace of the test's own (needs root)"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: >"$scratch/hidden"
chmod 644 "$scratch/hidden"

# Inside the namespace: hide, configure, list the X server tests and run them.
unshare -m sh -s "$scratch" "$source" "$cmake" "$ctest" "$cxx" "$@" <<'INSIDE'
scratch=$1 source=$2 cmake=$3 ctest=$4 cxx=$5
shift 5
for program in "$@"; do
    path=$(command -v "$program") || continue
    mount --bind "$scratch/hidden" "$(readlink -f "$path")" || exit 1
done
"$cmake" -S "$source" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$cxx" \
    >"$scratch/configure.txt" 2>&1
echo $? >"$scratch/configure_status"
cd "$scratch/build" 2>/dev/null || exit 0
"$ctest" -N -L xvfb >"$scratch/listed.txt" 2>&1
"$ctest" -L xvfb -j 8 >"$scratch/ran.txt" 2>&1
exit 0
INSIDE
[ $? -eq 0 ] || { echo "could not hide the programs"; exit 1; }

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if [ "$(cat "$scratch/configure_status")" != 0 ]; then
    tail -n 30 "$scratch/configure.txt"
    fail "the tree does not configure without the programs"
    exit 1
fi

# What the configure says of the tests that cannot run: each names all it misses.
while IFS='|' read -r test missing; do
    grep -qxF -- "-- $test: not installed: $missing; its tests skip" "$scratch/configure.txt" ||
        fail "the configure does not say that $test misses $missing"
done <<'TABLE'
orvel_tests_common_gui_tray_popup_xvfb|xvfb-run, xdotool, xev
orvel_tests_common_gui_overlays_xvfb|xvfb-run
orvel_tests_hushlens_gui_tray_xvfb|xvfb-run, dbus-run-session
orvel_tests_hushlens_gui_calibration_dialog_xvfb|xvfb-run, xdotool, xprop, xwininfo
orvel_tests_common_utils_os_receiver_xvfb|Xvfb, xdotool, xprop, xwininfo
orvel_tests_support_selftest_window_wait_xvfb|Xvfb, xdotool, xmessage
LookCheck|Xvfb
MainWindowXvfb.FirstStartWithTheFileWebcam|xvfb-run, xdotool, xwininfo, import, identify, compare
MainWindowXvfb.QuickAccessWindowByADrawnTrayIcon.xfwm4_xfce4_panel|xvfb-run, xdotool, xwininfo, xfce4-panel, dbus-send
TABLE
for program in dbus-daemon openbox picom xfwm4 kwin_x11 icewm i3 i3bar lxqt-panel fluxbox lxpanel polybar jwm awesome \
    tint2 mutter metacity marco muffin; do
    grep -qxF -- "-- $program not found: the desktop tests that need it skip" "$scratch/configure.txt" ||
        fail "the configure does not say that $program is missing"
done

# Every X server test stands as one that skips; none is left to fail for want of a program.
listed=$(grep -c "Test *#" "$scratch/listed.txt")
standing=$(grep "Test *#" "$scratch/listed.txt" | grep -c "\.NotInstalled$")
[ "$listed" -ge 20 ] || fail "only $listed X server tests listed"
[ "$standing" = "$listed" ] || {
    grep "Test *#" "$scratch/listed.txt" | grep -v "\.NotInstalled$"
    fail "$((listed - standing)) of $listed X server tests would run without their programs"
}
grep -q "100% tests passed, 0 tests failed out of $listed" "$scratch/ran.txt" ||
    { tail -n 20 "$scratch/ran.txt"; fail "the standing tests did not all skip"; }
[ "$(grep -c "(Skipped)" "$scratch/ran.txt")" = "$listed" ] || fail "not every standing test skipped"

[ $failures -eq 0 ] && echo "configured without: $*; $listed X server tests skip, naming what is missing"
[ $failures -eq 0 ]
