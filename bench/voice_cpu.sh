#!/usr/bin/env bash
# What calling the numbers aloud costs the caller per draw: two callers side by side, each on its
# own Xvfb with a window manager, a PulseAudio server and a speech server with espeak-ng of its
# own, both with their sound on, one with 読み上げ on and one with it switched off, draw the same
# number of times. Prints the median CPU time of a draw for each and the cost of the voice. The
# voice's speech is synthesised by the speech server, not the caller, and is not counted.
# usage: bench/voice_cpu.sh PATH_TO_CALLER [DRAWS]   (default 20 draws, about two minutes)
set -euo pipefail
here=$(dirname "$0")
source "$here/side_by_side.sh"
draws=${2:-20}
compare_sides "$here/sound_cpu_session.sh" "$1" "$draws" voice_on voice_off
echo "CPU per draw, median of $draws: 読み上げ on ${median_voice_on} ms, off ${median_voice_off} ms"
awk -v a="$median_voice_on" -v b="$median_voice_off" 'BEGIN { printf "the voice costs %+.1f %% (goal at most +5 %%)\n", (a / b - 1) * 100 }'
