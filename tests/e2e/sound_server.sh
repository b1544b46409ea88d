# Sourced after x_session.sh: a sound server of the test's own with one null sink, "room", whose
# monitor is recorded, and the caller's switch of its sound. The server is PulseAudio, or with
# ZANTIE_SOUND_SERVER=pipewire PipeWire's stack, which most desktops now serve PulseAudio's clients
# through.
source "$(dirname "${BASH_SOURCE[0]}")/null_sink.sh"
require_null_sink
command -v parec >/dev/null || { echo "SKIPPED: parec is not installed" >&2; exit 77; }
export XDG_RUNTIME_DIR="$work_dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pulse_pid="" recorder_pid=""

sound_server_pids=0  # where the running server's processes begin in server_pids
room_recording="$work_dir/room.raw"

# Starts the server and records its room to room_recording from now on.
start_sound_server() {
    export PULSE_SERVER="unix:$work_dir/pulse/native"
    sound_server_pids=${#server_pids[@]}
    start_null_sink "$work_dir/pulse" room
    pulse_pid=$started_pulse_pid
    record_null_sink room "$room_recording"
    recorder_pid=$started_recorder_pid
}

# Ends the server, with its recording, as a host's session would on a restart, and clears its
# folder, so that one started after it takes the same address afresh.
terminate_sound_server() {
    end_process "$recorder_pid"
    recorder_pid=""
    local i
    for ((i = ${#server_pids[@]} - 1; i >= sound_server_pids; i--)); do
        shut_down "${server_pids[$i]}"
    done
    server_pids=("${server_pids[@]:0:sound_server_pids}")
    pulse_pid="" faults_before=0
    rm -rf "$work_dir/pulse"
}

# The Menu key opens the window's context menu, and Return switches its one item, 効果音.
switch_sound() {
    xdotool key Menu
    wait_until menu_open || fail "the Menu key opened no menu"
    xdotool key Return
    wait_until eval '! menu_open' || fail "Return did not close the menu"
}

# What a recording holds (see sound_onsets.py); onsets reads the whole of this test's so far.
# usage: onsets_in RECORDING (DRAWS | --rung-out)
onsets_in() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/sound_onsets.py" "$@"; }
onsets() { onsets_in "$room_recording" "$@"; }

# Space draws, and the test waits for the board and then, as a host does, for the chime to
# ring out before the next.
# usage: draw_by_space DRAWN_AFTER
draw_by_space() {
    xdotool key space
    expect_drawn "$1"
    if [ -n "$recorder_pid" ]; then
        wait_until onsets --rung-out || fail "the sound of draw $1 did not ring out"
    fi
}

# The lines so far in which the server reports a fault of its own. PipeWire's graph runs without
# real-time priority here, and a starved cycle that does not finish in time ("graph not finished",
# a debug line of its driver, the null sink, at most one in 2 s, about a draw's sound) can shift
# or split a sound. PulseAudio's null sink catches up on a late wake-up without losing a sample,
# so there only the recording's own queue overflowing counts. A restarted server's log begins
# anew, and so does the count.
server_faults() {
    if [ "$sound_server" = pipewire ]; then
        grep -h "graph not finished" "$work_dir/pulse/pipewire.log" || true
    else
        grep -h "Failed to push data into output queue" "$work_dir/pulse/pulse.log" || true
    fi
}

caller_clip=""   # the caller's own clip, which a heard draw then holds sample for sample
drawn=0          # the draws the board shows
faults_before=0  # the server's fault lines as the draw before this one began
# Space draws, and the room hears that draw whole: twelve clicks spaced as the roulette's frames
# and a chime, each to the millisecond the sound_onsets.py check allows, and with caller_clip set,
# the caller's clip sample for sample. A draw that misses while
# the server reported a fault of its own is put down to the server: the test says so and draws
# once more. A miss with no such report, the caller's own, fails, and so does a second miss. A
# report since the draw before counts too: it may have held back the next one's line.
draw_heard() {
    local try from faults report
    for try in 1 2; do
        drawn=$((drawn + 1))
        from=$(($(stat -c %s "$room_recording") / 2 * 2))
        faults=$faults_before
        faults_before=$(server_faults | wc -l)
        draw_by_space "$drawn"
        tail -c "+$((from + 1))" "$room_recording" >"$work_dir/draw$drawn.raw"
        if report=$(onsets_in "$work_dir/draw$drawn.raw" 1 ${caller_clip:+"$caller_clip"} 2>&1); then
            echo "${report//draw 1:/draw $drawn:}"
            return 0
        fi
        [ "$(server_faults | wc -l)" -gt "$faults" ] ||
            fail "draw $drawn, with no fault reported by the server meanwhile: $report"
        [ "$try" = 1 ] || fail "draw $drawn, again while the server reported a fault: $report"
        echo "draw $drawn missed while the server reported a fault of its own" \
            "($(server_faults | tail -n 1)); drawn once more: $report"
    done
}

# Space draws, and the room hears nothing of it.
draw_unheard() {
    local from report
    drawn=$((drawn + 1))
    from=$(($(stat -c %s "$room_recording") / 2 * 2))
    draw_by_space "$drawn"
    tail -c "+$((from + 1))" "$room_recording" >"$work_dir/draw$drawn.raw"
    report=$(onsets_in "$work_dir/draw$drawn.raw" 0 2>&1) || fail "draw $drawn was heard: $report"
}

# Space draws while nothing records the room: the board alone shows it.
draw_on_board() {
    drawn=$((drawn + 1))
    draw_by_space "$drawn"
}
