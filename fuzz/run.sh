#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build for a number of seconds each. New inputs go to a work corpus in
# the build folder (the committed seeds stay as they are); crash, leak and timeout inputs go to fuzz/crashes/.
# Prints each target's coverage at the start and at the end; exits non-zero when any target failed.
# --replay BUILD: runs each program once over every input of its corpus and its kept crash inputs, without
# mutation; exits non-zero when a program is missing, finds nothing to run, or fails on an input.
set -uo pipefail
root=$(cd "$(dirname "$0")" && pwd)

programs() {
    find "$1/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' ! -name '*_replay' | sort
}

if [ "${1:-}" = "--replay" ]; then
    build_dir=${2:?build folder}
    status=0
    found=0
    for program in $(programs "$build_dir"); do
        name=$(basename "$program"); name=${name#fuzz_}
        found=$((found + 1))
        mapfile -t inputs < <(find "$root/corpus/$name" "$root/regressions/$name" -type f 2>/dev/null | sort)
        if [ ${#inputs[@]} -eq 0 ]; then
            echo "$name: no corpus"
            status=1
            continue
        fi
        log="$build_dir/fuzz-work/$name.replay.log"
        mkdir -p "$build_dir/fuzz-work"
        # Files as arguments: libFuzzer runs each once and stops.
        if "$program" -timeout=10 -rss_limit_mb=2048 "${inputs[@]}" > "$log" 2>&1; then
            echo "$name: ${#inputs[@]} inputs, no failure"
        else
            echo "$name: FAILED (log in $log)"
            grep -E 'ERROR|SUMMARY|fuzz check failed|Running:' "$log" | tail -5
            status=1
        fi
    done
    [ $found -gt 0 ] || { echo "fuzz-smoke: no fuzz program was built"; exit 1; }
    exit $status
fi

build_dir=${1:?build folder}
seconds=${2:-60}
mkdir -p "$root/crashes"
status=0
summary=()
for program in $(programs "$build_dir"); do
    name=$(basename "$program"); name=${name#fuzz_}
    work="$build_dir/fuzz-work/$name"
    mkdir -p "$work"
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix="$root/crashes/$name-")
    [ -f "$root/dict/$name.dict" ] && args+=(-dict="$root/dict/$name.dict")
    log="$build_dir/fuzz-work/$name.log"
    echo "== $name ($seconds s)"
    inputs=("$work" "$root/corpus/$name")
    [ -d "$root/regressions/$name" ] && inputs+=("$root/regressions/$name")
    "$program" "${args[@]}" "${inputs[@]}" > "$log" 2>&1
    result=$?
    start=$(grep -m1 -E '^#[0-9]+\s+INITED' "$log" | sed -E 's/.*cov: ([0-9]+).*/\1/')
    end=$(grep -E '^#[0-9]+\s+(DONE|NEW|REDUCE|pulse)' "$log" | tail -1 | sed -E 's/.*cov: ([0-9]+).*/\1/')
    line="$name: exit $result, cov ${start:-?} -> ${end:-?}"
    if [ $result -ne 0 ]; then
        status=1
        grep -E 'ERROR|SUMMARY|fuzz check failed|artifact' "$log" | head -5
    fi
    echo "$line"
    summary+=("$line")
done
echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status
