#!/usr/bin/env bash
# What a screen reader costs the caller per draw: two callers side by side, full screen at
# 1920x1080, each on its own Xvfb with a window manager and the accessibility bus on, one with Orca
# listening and one with no screen reader, draw the same number of times at the same moments.
# Prints the median CPU time of a draw for each and their ratio.
# usage: bench/screen_reader_cpu.sh PATH_TO_CALLER [DRAWS]   (default 20 draws, under a minute)
set -euo pipefail
here=$(dirname "$0")
source "$here/side_by_side.sh"
draws=${2:-20}
compare_sides "$here/draw_cpu_session.sh" "$1" "$draws" orca none
echo "CPU per draw, median of $draws: with Orca ${median_orca} ms, without a screen reader ${median_none} ms"
awk -v a="$median_orca" -v b="$median_none" 'BEGIN { printf "ratio %.2f (goal at most 1.30)\n", a / b }'
