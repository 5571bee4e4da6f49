#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR for SECONDS each, on its seeds in fuzz/corpus/<target>
# plus what earlier runs found (kept in BUILD_DIR/corpus/<target>). Prints each target's
# executions; stops at the first crash, leaving the crashing input in BUILD_DIR/crashes.
# Inputs reach 512 KB, so deep nesting, long lines and levels near every budget are tried.
# usage: fuzz/run.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=$2
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$build/crashes"
# The targets write their files into a temporary folder; in memory, the syncs cost nothing.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for seeds in "$here"/corpus/*/; do
    target=$(basename "$seeds")
    found="$build/corpus/$target"
    mkdir -p "$found"
    log="$build/$target.log"
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=524288 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" \
        "$found" "$seeds" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz: $target failed; the input is in $build/crashes/" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $target: $runs executions in ${seconds}s, no crash"
done
