#!/usr/bin/env bash
# One side of sound_cpu.sh and voice_cpu.sh: the caller on an Xvfb with a window manager and a
# PulseAudio server of its own, drawing DRAWS times, with its sound on or switched off; or with its
# sound on and a speech server of its own with espeak-ng, 読み上げ on or switched off. Prints the
# caller's CPU time of each draw in milliseconds, one a line.
# usage: sound_cpu_session.sh PATH_TO_CALLER on|off|voice_on|voice_off DRAWS
source "$(dirname "$0")/../tests/e2e/x_session.sh"
source "$(dirname "$0")/../tests/e2e/sound_server.sh"
trap 'end_process "$recorder_pid"; end_process "$pulse_pid"; cleanup' EXIT
caller=$1
side=$2
draws=$3
start_x
start_window_manager
start_sound_server
case "$side" in
    voice_*)
        source "$(dirname "$0")/../tests/e2e/speech_server.sh"
        start_speech_server espeak-ng
        ;;
esac
start_caller "$caller"
[ -n "$window_id" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$window_id"
case "$side" in
    off) switch_sound ;;
    voice_off)  # the Menu key, Down to 読み上げ, Return
        xdotool key Menu
        wait_until menu_open || fail "the Menu key opened no menu"
        xdotool key Down Return
        wait_until eval '! menu_open' || fail "Return did not close the menu"
        ;;
esac

# CPU time of every thread of the caller so far, in nanoseconds: the sound has a thread of its own.
cpu_ns() { cat /proc/"$app_pid"/task/*/schedstat | awk '{ total += $1 } END { printf "%d\n", total }'; }

for drawn in $(seq "$draws"); do
    before=$(cpu_ns)
    xdotool key space
    expect_drawn "$drawn"
    sleep 1.5  # the chime rings on for 0.9 s after the number settles, and a call lasts ~1 s
    after=$(cpu_ns)
    echo $(((after - before) / 1000)) | awk '{ printf "%.1f\n", $1 / 1000 }'
done
