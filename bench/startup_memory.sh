#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory of the caller beside a bare Qt window with
# one label, both offscreen, run alternately; then the roulette's real length.
# usage: bench/startup_memory.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
probe="$build/bench/startup_probe"
[ -x "$probe" ] || { echo "build first: $probe is missing" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

results=$(mktemp)
trap 'rm -f "$results"' EXIT
"$probe" bare >/dev/null  # warm the file cache for both
for _ in $(seq "$runs"); do
    for kind in caller bare; do
        echo "$kind $(ZANTIE_PROBE_LAUNCH_NS=$(date +%s%N) "$probe" "$kind")" >>"$results"
    done
done

for kind in caller bare; do
    declare "${kind}_ms=$(awk -v k=$kind '$1 == k { print $2 }' "$results" | median)"
    declare "${kind}_kib=$(awk -v k=$kind '$1 == k { print $3 }' "$results" | median)"
done
printf 'runs each: %d (offscreen)\n' "$runs"
printf '%-8s %10s %14s\n' "" "start-up" "peak RSS"
printf '%-8s %8.1f ms %10.1f MiB\n' caller "$caller_ms" "$(awk -v k="$caller_kib" 'BEGIN { print k / 1024 }')"
printf '%-8s %8.1f ms %10.1f MiB\n' bare "$bare_ms" "$(awk -v k="$bare_kib" 'BEGIN { print k / 1024 }')"
awk -v c="$caller_ms" -v b="$bare_ms" -v ck="$caller_kib" -v bk="$bare_kib" 'BEGIN {
    printf "start-up ratio: %.2f (goal <= 1.30)\nextra peak RSS: %.1f MiB (goal <= 10)\n", c / b, (ck - bk) / 1024 }'

roulette_ms=$("$probe" roulette 10 | median)
awk -v r="$roulette_ms" 'BEGIN {
    printf "roulette, median of 10: %.1f ms against 1068 ms ideal (%+.2f %%, goal within 1 %%)\n", r, (r - 1068) / 10.68 }'
