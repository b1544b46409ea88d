# Sourced after x_session.sh: PulseAudio servers of the test's own, each in a folder of its own
# with one null sink, so that no test plays into the machine's sound device or another test's.

# Starts a PulseAudio server whose socket is FOLDER/native, with one null sink, SINK, and waits
# until it answers; the test's cleanup ends it. Sets started_pulse_pid. Its own HOME and runtime
# folder keep it from the machine's server, whose pid file would make it refuse to start. Without
# the display it starts no D-Bus session of its own on the test's X server, left running after.
# The null sink may not rewind: a sink that rewinds to take a new stream at once gives its monitor
# only what follows, and a recording would lose every clip's first tens of milliseconds.
# usage: start_pulse_server FOLDER SINK
start_pulse_server() {
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null ||
        { echo "SKIPPED: pulseaudio or pactl is not installed" >&2; exit 77; }
    mkdir -p "$1"
    mkdir -m 700 "$1/runtime"
    env -u DISPLAY HOME="$1" XDG_RUNTIME_DIR="$1/runtime" \
        pulseaudio --daemonize=no -n --exit-idle-time=-1 --log-target=stderr \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$1/native" \
        --load="module-null-sink sink_name=$2 norewinds=1" 2>"$1/pulse.log" &
    started_pulse_pid=$!
    server_pids+=("$started_pulse_pid")
    wait_until env HOME="$1" PULSE_SERVER="unix:$1/native" pactl info >/dev/null 2>&1 ||
        fail "PulseAudio did not start: $(cat "$1/pulse.log")"
}
