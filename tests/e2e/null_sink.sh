# Sourced after x_session.sh: a sound server of the test's own with one null sink, and a recording
# of the sink's monitor. The server is PulseAudio, or with ZANTIE_SOUND_SERVER=pipewire PipeWire's
# stack, which most desktops now serve PulseAudio's clients through.
source "$(dirname "${BASH_SOURCE[0]}")/pulse_server.sh"
source "$(dirname "${BASH_SOURCE[0]}")/pipewire_server.sh"
sound_server=${ZANTIE_SOUND_SERVER:-pulseaudio}
case "$sound_server" in
    pulseaudio | pipewire) ;;
    *) fail "ZANTIE_SOUND_SERVER is pulseaudio or pipewire, not $sound_server" ;;
esac

# Exits as skipped where the chosen server is not installed.
require_null_sink() {
    if [ "$sound_server" = pipewire ]; then
        require_pipewire
    else
        command -v pulseaudio >/dev/null ||
            { echo "SKIPPED: pulseaudio is not installed" >&2; exit 77; }
    fi
}

# Starts the server, whose PulseAudio socket is FOLDER/native, with the one null sink SINK, and
# waits until it answers; the test's cleanup ends it. Sets started_pulse_pid.
# usage: start_null_sink FOLDER SINK
start_null_sink() {
    require_null_sink
    if [ "$sound_server" = pipewire ]; then
        start_pipewire_server "$1" "$2"
    else
        start_pulse_server "$1" "$2"
    fi
}

# Records the monitor of SINK, on the server at PULSE_SERVER, to FILE from now on, and waits until
# the recording has begun: a sound made before it would lose its start. Sets started_recorder_pid.
# usage: record_null_sink SINK FILE
record_null_sink() {
    command -v parec >/dev/null || { echo "SKIPPED: parec is not installed" >&2; exit 77; }
    # PipeWire runs its graph in cycles as short as the shortest any stream asks for, and parec
    # asks for half its blocks: there blocks of 200 ms leave the cycle to the caller's stream, as
    # on a desktop where nothing records.
    local block_ms=20
    [ "$sound_server" = pulseaudio ] || block_ms=200
    parec --device="$1.monitor" --format=s16le --rate=48000 --channels=1 \
        --latency-msec="$block_ms" >"$2" 2>"$2.log" &
    started_recorder_pid=$!
    wait_until test -s "$2" || fail "the recording did not begin: $(cat "$2.log")"
}
