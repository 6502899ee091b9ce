#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build for a number of seconds each. New inputs go to a work corpus in
# the build folder (the committed seeds stay as they are); crash, leak and timeout inputs go to fuzz/crashes/.
# Prints each target's coverage at the start and at the end; exits non-zero when any target failed.
set -uo pipefail
build_dir=${1:?build folder}
seconds=${2:-60}
root=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$root/crashes"
status=0
summary=()
for program in $(find "$build_dir/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' ! -name '*_replay' | sort); do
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
