#!/usr/bin/env bash
# Start to quit of a headless run (`--headless --seconds 0`, a fresh data folder each run),
# measured whole-process: the median wall time and peak resident memory of 20 runs, against
# the targets. Usage: scripts/bench-start.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
runs=20
target_ms=8
target_mib=8

line=$("$build/bench/trundlo_start_clock" "$runs" "$build/app/trundlo" \
    --headless --seconds 0 --data-dir @FRESH_DIR@)
floor=$("$build/bench/trundlo_start_clock" "$runs" /bin/true)
value() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$2"; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t ? "met" : "MISSED") }'; }

ms=$(value wall_ms_median "$line")
mib=$(value peak_mib_median "$line")
echo "Headless start to quit, median of $runs runs ($build/app/trundlo --headless --seconds 0):"
echo "  wall  $ms ms (min $(value wall_ms_min "$line"), max $(value wall_ms_max "$line"))" \
    "  target <= $target_ms ms: $(verdict "$ms" "$target_ms")"
echo "  peak  $mib MiB resident   target <= $target_mib MiB: $(verdict "$mib" "$target_mib")"
echo "  (the clock's own floor, /bin/true: $(value wall_ms_median "$floor") ms," \
    "$(value peak_mib_median "$floor") MiB)"
