#!/usr/bin/env bash
# From the settle to the voice: the caller on Xvfb with a window manager, its sound and a speech
# server with espeak-ng of its own playing into one null sink, DRAWS draws by Space, each 2.5 s
# after the last settled. The recording, with the caller's own clip taken away, leaves the voice;
# each draw is timed from its chime's onset, as the number settles, to the voice's first sound.
# Prints the first draw (made as the window shows, while the caller still looks for its voice), and
# the median and slowest of the rest. With ZANTIE_SOUND_SERVER=pipewire the sink is PipeWire's
# stack of its own, as on most desktops, and both the voice and the caller reach it through it.
# usage: bench/voice_latency.sh PATH_TO_CALLER PATH_TO_DRAW_SOUND_CLIP [DRAWS]
#        (the build's tests/e2e/draw_sound_clip; default 20 draws after the first, about 90 s)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
caller=$1
clip_maker=$2
draws=${3:-20}
source "$here/../tests/e2e/x_session.sh"
source "$here/../tests/e2e/speech_server.sh"
start_x
start_window_manager
start_room_recording "$clip_maker"
start_caller "$caller"
[ -n "$window_id" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$window_id"
for drawn in $(seq $((draws + 1))); do
    xdotool key space
    expect_drawn "$drawn"
    wait_until roulette_over || fail "roulette $drawn did not end"
    sleep 2.5  # the host's pause; a call lasts about a second
done
/usr/bin/python3 "$here/../tests/e2e/voice_over_chime.py" "$work_dir/room.raw" \
    "$work_dir/making_way.raw" "$work_dir/ringing.raw" $((draws + 1)) >"$work_dir/latencies"
head -n 1 "$work_dir/latencies" | awk '{ printf "first draw, as the window shows: %s ms, %s dB over the chime\n", $1, $2 }'
tail -n +2 "$work_dir/latencies" | sort -n | awk '
    { v[NR] = $1; if (NR == 1 || $2 < quietest) quietest = $2 }
    END {
        median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "settle to voice, %d draws: median %.1f ms, slowest %s ms (goal: median <= 400 ms); least over the chime: %s dB (goal >= 6)\n", NR, median, v[NR], quietest
    }'
