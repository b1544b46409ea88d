#!/usr/bin/env bash
# What the sound costs the caller per draw: two callers side by side, each on its own Xvfb with a
# window manager and a PulseAudio server of its own, one with its sound on and one with it switched
# off, draw the same number of times. Prints the median CPU time of a draw for each and the cost of
# the sound. The first draw, which opens the sound device, counts too.
# usage: bench/sound_cpu.sh PATH_TO_CALLER [DRAWS]   (default 20 draws, about a minute)
set -euo pipefail
here=$(dirname "$0")
source "$here/side_by_side.sh"
draws=${2:-20}
compare_sides "$here/sound_cpu_session.sh" "$1" "$draws" on off
echo "CPU per draw, median of $draws: sound on ${median_on} ms, sound off ${median_off} ms"
awk -v a="$median_on" -v b="$median_off" 'BEGIN { printf "the sound costs %.1f %% (goal under 10 %%)\n", (a / b - 1) * 100 }'
