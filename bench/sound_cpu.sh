#!/usr/bin/env bash
# What the sound costs the caller per draw: two callers side by side, each on its own Xvfb with a
# window manager and a PulseAudio server of its own, one with its sound on and one with it switched
# off, draw the same number of times. Prints the median CPU time of a draw for each and the cost of
# the sound. The first draw, which opens the sound device, counts too.
# usage: bench/sound_cpu.sh PATH_TO_CALLER [DRAWS]   (default 20 draws, about a minute)
set -euo pipefail
caller=$1
draws=${2:-20}
here=$(dirname "$0")
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for sound in on off; do
    bash "$here/sound_cpu_session.sh" "$caller" "$sound" "$draws" \
        >"$results/$sound" 2>"$results/$sound.log" &
done
status=0
wait -n || status=$?
wait -n || status=$?
if [ "$status" -ne 0 ]; then
    cat "$results"/*.log >&2
    exit "$status"
fi
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
on=$(median "$results/on")
off=$(median "$results/off")
echo "CPU per draw, median of $draws: sound on ${on} ms, sound off ${off} ms"
awk -v a="$on" -v b="$off" 'BEGIN { printf "the sound costs %.1f %% (goal under 10 %%)\n", (a / b - 1) * 100 }'
