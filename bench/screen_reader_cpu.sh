#!/usr/bin/env bash
# What a screen reader costs the caller per draw: two callers side by side, full screen at
# 1920x1080, each on its own Xvfb with a window manager and the accessibility bus on, one with Orca
# listening and one with no screen reader, draw the same number of times at the same moments.
# Prints the median CPU time of a draw for each and their ratio.
# usage: bench/screen_reader_cpu.sh PATH_TO_CALLER [DRAWS]   (default 20 draws, under a minute)
set -euo pipefail
caller=$1
draws=${2:-20}
here=$(dirname "$0")
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for listener in orca none; do
    bash "$here/draw_cpu_session.sh" "$caller" "$listener" "$draws" \
        >"$results/$listener" 2>"$results/$listener.log" &
done
status=0
wait -n || status=$?
wait -n || status=$?
if [ "$status" -ne 0 ]; then
    cat "$results"/*.log >&2
    exit "$status"
fi
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
with_orca=$(median "$results/orca")
without=$(median "$results/none")
echo "CPU per draw, median of $draws: with Orca ${with_orca} ms, without a screen reader ${without} ms"
awk -v a="$with_orca" -v b="$without" 'BEGIN { printf "ratio %.2f (goal at most 1.30)\n", a / b }'
