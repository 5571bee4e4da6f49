#!/usr/bin/env bash
# The trees scene drawn by us (BM_TreesScene/K) and by Godot 3 (../shared/anchors/godot-trees)
# in turn, on the same GL driver, at 15 threads and at 1, with the ratio of each pair: ours over
# theirs, frame time and rendering-thread CPU per lit triangle. Runs taken in turn share the
# machine's load alike; run it on a quiet machine all the same.
#   usage: bench/trees_anchor.sh [BUILD_DIR] [ANCHOR_DIR]     env: FRAMES (120), KS ("0 8 31 48")
#   needs: scripts/setup.sh anchor (godot3, xvfb, xauth)
set -euo pipefail
BUILD=${1:-build}
ANCHOR=${2:-$(cd "$(dirname "$0")/../.." && pwd)/shared/anchors/godot-trees}
FRAMES=${FRAMES:-120}
KS=${KS:-0 8 31 48}
[[ -x "$ANCHOR/run.sh" ]] || { echo "no anchor at $ANCHOR" >&2; exit 1; }
command -v godot3 >/dev/null || { echo "godot3 missing: bash scripts/setup.sh anchor" >&2; exit 1; }

# "name value" pairs out of one benchmark line's counters, and its wall time in ms.
ours() {
    local k=$1 line
    line=$("$BUILD/bench/trundlo_bench" --benchmark_filter="BM_TreesScene/$k\$" \
        --benchmark_min_time=2 2>/dev/null | grep "^BM_TreesScene/$k ")
    local ms thread tris
    ms=$(awk '{print $2}' <<<"$line")
    thread=$(grep -o 'thread_ms=[0-9.]*' <<<"$line" | cut -d= -f2)
    tris=$(grep -o 'triangles=[0-9.k]*' <<<"$line" | cut -d= -f2)
    echo "$ms $thread $tris"
}

printf '%-8s %-4s %-10s %-10s %-10s %-10s %-10s %-8s %-8s\n' threads K triangles ours_ms godot_ms \
    ours_thr godot_thr frame thread/tri
for threads in 15 1; do
    export LP_NUM_THREADS=$threads
    for k in $KS; do
        read -r ms thread tris < <(ours "$k")
        godot=$(FRAMES=$FRAMES WARM=30 bash "$ANCHOR/run.sh" matched "$k")
        gms=$(grep -o 'p50[= ][0-9.]*' <<<"$godot" | head -1 | grep -o '[0-9.]*$')
        gthr=$(grep -o 'main[_a-z]*[= ][0-9.]*' <<<"$godot" | head -1 | grep -o '[0-9.]*$')
        printf '%-8s %-4s %-10s %-10s %-10s %-10s %-10s %-8s %-8s\n' "$threads" "$k" "$tris" \
            "$ms" "$gms" "$thread" "$gthr" \
            "$(awk -v a="$ms" -v b="$gms" 'BEGIN{ if (b > 0) printf "%.2f", a / b; else print "-" }')" \
            "$(awk -v a="$thread" -v b="$gthr" 'BEGIN{ if (b > 0) printf "%.2f", a / b; else print "-" }')"
        echo "  godot: $godot"
    done
done
