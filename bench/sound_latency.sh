#!/usr/bin/env bash
# From Space to the first click: the caller on Xvfb with a window manager and a PulseAudio server
# of its own with a null sink, DRAWS draws by Space, each timed from the key event to the first
# sample above the noise on the sink's monitor. Prints the first draw (which opens the sound
# device), the median and the slowest, and the server's own latencies, which a real sound device
# adds to the figures. Given the Windows build's portable zip, the caller runs under Wine and plays
# through Wine's PulseAudio driver. With ZANTIE_SOUND_SERVER=pipewire the server is PipeWire's
# stack of its own instead, and the latency its stream asked the graph for is printed too.
# usage: bench/sound_latency.sh PATH_TO_CALLER_OR_ZIP [DRAWS]   (default 20 draws, about a minute)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
draws=${2:-20}
case "$1" in
    *.zip)
        zip=$(realpath "$1")
        source "$here/../tests/windows/wine_session.sh"
        source "$here/../tests/windows/windows_checks.sh"
        source "$here/../tests/e2e/sound_server.sh"
        trap 'wineserver -k 2>/dev/null || true; end_process "$recorder_pid"; end_process "$pulse_pid"; cleanup' EXIT
        start_sound_server
        start_wine
        unpack_portable "$zip" "$work_dir/portable"
        start_windows_caller "$caller"
        ;;
    *)
        source "$here/../tests/e2e/x_session.sh"
        source "$here/../tests/e2e/sound_server.sh"
        trap 'end_process "$recorder_pid"; end_process "$pulse_pid"; cleanup' EXIT
        start_x
        start_window_manager
        start_sound_server
        start_caller "$1"
        [ -n "$window_id" ] || fail "the main window did not appear"
        xdotool windowactivate --sync "$window_id"
        ;;
esac

# The room's sound as the server hands it over. PulseAudio hands over blocks of what parec asks for.
# PipeWire hands over each cycle of its graph, but to its own clients only (parec gets blocks of
# what it asks), and a cycle is as short as the shortest any stream asks for: pw-record asks for
# the longest, so the caller's stream alone sets it, and unbuffered it writes each cycle at once.
if [ "$sound_server" = pipewire ]; then
    recorder=(stdbuf -o0 pw-record --remote="$started_pipewire_socket" --target=room
        --properties='{ stream.capture.sink = true }' --latency=1s --rate=48000 --channels=1
        --format=s16 -)
else
    recorder=(parec --device=room.monitor --format=s16le --rate=48000 --channels=1
        --latency-msec=2)
fi
/usr/bin/python3 "$here/sound_latency.py" "$draws" "${recorder[@]}" >"$work_dir/latencies"
sort -n "$work_dir/latencies" | awk -v first="$(head -1 "$work_dir/latencies")" '
    { v[NR] = $1 }
    END {
        median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "Space to first click, %d draws: first %s ms, median %.1f ms, slowest %s ms (goal: median <= 50 ms)\n", NR, first, median, v[NR]
    }'
echo "the server's latencies (a real device adds its sink's):"
pactl list sinks | sed -n 's/^\tLatency: \(.*\)/  null sink: \1/p'
pactl list sink-inputs | sed -n 's/^\t\(Buffer\|Sink\) Latency: \(.*\)/  caller'"'"'s stream, \1: \2/p
    s/^\t\tnode\.latency = "\(.*\)"/  caller'"'"'s stream, asked of the graph: \1/p'
