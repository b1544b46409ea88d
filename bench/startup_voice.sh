#!/usr/bin/env bash
# Start-up and peak memory (startup_memory.sh) with the desktop's speech server in each state the
# caller may meet: running with espeak-ng's Japanese voice, absent (nothing at its address), and
# stopped (SIGSTOP), where a client that waited for it would wait forever. The server is one of
# this script's own; nothing autospawns the machine's.
# usage: bench/startup_voice.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
runs=${2:-15}
source "$here/../tests/e2e/x_session.sh"
source "$here/../tests/e2e/speech_server.sh"

# The figures, without the probes' own complaints (no sound server, an offscreen window).
measure() {
    echo "== speech server $1"
    bash "$here/startup_memory.sh" "$build" "$runs" 2>"$work_dir/probe.log" ||
        fail "startup_memory.sh failed: $(tail -n 5 "$work_dir/probe.log")"
}
SPEECHD_ADDRESS="unix_socket:$work_dir/no-speech.sock" measure absent
start_speech_server espeak-ng
measure "running, with a Japanese voice"
kill -STOP "$speech_pid"
measure stopped
