#!/usr/bin/env bash
# One side of sound_cpu.sh: the caller on an Xvfb with a window manager and a PulseAudio server of
# its own, its sound on or switched off, drawing DRAWS times. Prints the caller's CPU time of each
# draw in milliseconds, one a line.
# usage: sound_cpu_session.sh PATH_TO_CALLER on|off DRAWS
source "$(dirname "$0")/../tests/e2e/x_session.sh"
source "$(dirname "$0")/../tests/e2e/sound_server.sh"
trap 'end_process "$recorder_pid"; end_process "$pulse_pid"; cleanup' EXIT
caller=$1
sound=$2
draws=$3
start_x
start_window_manager
start_sound_server
start_caller "$caller"
[ -n "$window_id" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$window_id"
[ "$sound" = off ] && switch_sound

# CPU time of every thread of the caller so far, in nanoseconds: the sound has a thread of its own.
cpu_ns() { cat /proc/"$app_pid"/task/*/schedstat | awk '{ total += $1 } END { printf "%d\n", total }'; }

for drawn in $(seq "$draws"); do
    before=$(cpu_ns)
    xdotool key space
    expect_drawn "$drawn"
    sleep 1  # the chime rings on for 0.9 s after the number settles
    after=$(cpu_ns)
    echo $(((after - before) / 1000)) | awk '{ printf "%.1f\n", $1 / 1000 }'
done
