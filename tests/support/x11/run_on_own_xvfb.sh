#!/bin/sh
# run_on_own_xvfb.sh XVFB "SERVER OPTIONS" PROGRAM [ARGUMENT...]: runs PROGRAM on an X server of its own (XVFB on a
# display it picks itself) and answers PROGRAM's status. Unlike xvfb-run it does not fail a run whose server ended
# before it: Xvfb with an extension turned off (-extension XFIXES) aborts as its last client leaves.
set -u
if [ $# -lt 3 ]; then
    echo "usage: $0 XVFB \"SERVER OPTIONS\" PROGRAM [ARGUMENT...]" >&2
    exit 2
fi
xvfb=$1
options=$2
shift 2
scratch=$(mktemp -d) || exit 1
# shellcheck disable=SC2086 # the options are words
"$xvfb" -displayfd 3 $options 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
display=
while kill -0 "$server" 2>/dev/null; do
    display=$(cat "$scratch/display")
    [ -n "$display" ] && break
    sleep 0.05
done
if [ -z "$display" ]; then
    echo "$0: the X server did not start:" >&2
    cat "$scratch/server.log" >&2
    rm -rf "$scratch"
    exit 1
fi
DISPLAY=:$display "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$scratch"
exit $status
