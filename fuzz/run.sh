#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build for a number of seconds each. New inputs go to a work corpus in
# the build folder (the committed seeds stay as they are); crash, leak and timeout inputs go to fuzz/crashes/.
# Prints each target's executions, executions a second and coverage at the start and at the end; exits non-zero
# when any target failed. FUZZ_JOBS=N runs N targets at a time, at FUZZ_NICE (10); FUZZ_FORKS=K gives each target K
# processes (K cores) that share its work corpus, and its executions are their sum. FUZZ_TARGETS="a b" runs only
# those targets (names without the fuzz_ prefix). Allocation stacks are left out (ASAN_OPTIONS=malloc_context_size=0
# unless ASAN_OPTIONS is set).
# --replay BUILD: runs each program once over every input of its corpus and its kept crash inputs, without
# mutation; exits non-zero when a program is missing, finds nothing to run, or fails on an input.
set -uo pipefail
root=$(cd "$(dirname "$0")" && pwd)

programs() {
    local program name
    for program in $(find "$1/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' ! -name '*_replay' | sort); do
        name=$(basename "$program"); name=${name#fuzz_}
        if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then
            continue
        fi
        echo "$program"
    done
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
# Targets run side by side, below the priority of other work on the machine; each is FUZZ_FORKS processes.
jobs=${FUZZ_JOBS:-1}
forks=${FUZZ_FORKS:-1}
[[ "$forks" =~ ^[1-9][0-9]*$ ]] || { echo "FUZZ_FORKS must be a positive number, not '$forks'"; exit 2; }
niceness=${FUZZ_NICE:-10}
# No allocation stacks in the campaign: recording one on every allocation and free costs the readers a third or
# more of their pace. A crash still reports its own stack, and its input, kept in fuzz/crashes/, replays with
# the full stacks (--replay or the program on the file). An ASAN_OPTIONS of the environment is taken as it is.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}
mkdir -p "$root/crashes"

# Runs one target, as $forks processes that share its work corpus (libFuzzer writes new inputs to the first corpus
# folder and reloads it every second, so each process runs what the others found), and writes its summary line to
# its .result file: executions and executions a second summed over the processes, coverage of the first at its start
# and the highest at the end.
run_one() {
    local program=$1 name work log result=0 start end runs=0 rate=0 counted=1 n
    name=$(basename "$program"); name=${name#fuzz_}
    work="$build_dir/fuzz-work/$name"
    mkdir -p "$work"
    local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                -artifact_prefix="$root/crashes/$name-")
    [ -f "$root/dict/$name.dict" ] && args+=(-dict="$root/dict/$name.dict")
    log="$build_dir/fuzz-work/$name.log"
    local inputs=("$work" "$root/corpus/$name")
    [ -d "$root/regressions/$name" ] && inputs+=("$root/regressions/$name")
    local logs=("$log") pids=()
    for ((n = 2; n <= forks; n++)); do logs+=("$build_dir/fuzz-work/$name.$n.log"); done
    for n in "${logs[@]}"; do
        nice -n "$niceness" "$program" "${args[@]}" "${inputs[@]}" > "$n" 2>&1 &
        pids+=($!)
    done
    for n in "${pids[@]}"; do
        wait "$n" || result=$?
    done
    start=$(grep -m1 -E '^#[0-9]+\s+INITED' "$log" | sed -E 's/.*cov: ([0-9]+).*/\1/')
    end=
    for n in "${logs[@]}"; do
        local last count per
        last=$(grep -E '^#[0-9]+\s+(DONE|NEW|REDUCE|pulse)' "$n" | tail -1 | sed -E 's/.*cov: ([0-9]+).*/\1/')
        [ -n "$last" ] && { [ -z "$end" ] || [ "$last" -gt "$end" ]; } && end=$last
        count=$(grep -m1 'stat::number_of_executed_units:' "$n" | awk '{print $2}')
        per=$(grep -m1 'stat::average_exec_per_sec:' "$n" | awk '{print $2}')
        if [ -n "$count" ] && [ -n "$per" ]; then
            runs=$((runs + count)); rate=$((rate + per))
        else
            counted=0
        fi
    done
    # A process that ended without its final figures (a crash) leaves the sum unknown.
    [ $counted -eq 1 ] || { runs=?; rate=?; }
    local processes=""
    [ "$forks" -gt 1 ] && processes=" ($forks processes)"
    {
        echo "$name: exit $result, ${runs} executions${processes}, ${rate}/s, cov ${start:-?} -> ${end:-?}"
        if [ $result -ne 0 ]; then
            for n in "${logs[@]}"; do grep -E 'ERROR|SUMMARY|fuzz check failed|artifact' "$n" | head -5; done
        fi
    } > "$log.result"
    return $result
}

status=0
running=0
for program in $(programs "$build_dir"); do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || status=1
        running=$((running - 1))
    fi
    echo "== $(basename "$program") ($seconds s)"
    run_one "$program" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done
echo "== summary"
for program in $(programs "$build_dir"); do
    name=$(basename "$program"); name=${name#fuzz_}
    cat "$build_dir/fuzz-work/$name.log.result" 2>/dev/null || { echo "$name: no result"; status=1; }
done
exit $status
