#!/usr/bin/env bash
# The room hears the draws: the real caller, real keys and a sound server of the test's own with a
# null sink, whose monitor is recorded: PulseAudio, or with ZANTIE_SOUND_SERVER=pipewire PipeWire's
# stack, whose PulseAudio server (pipewire-pulse) is the one stopped below.
#   recorded:  three draws by Space, each twelve clicks spaced as the roulette's frames and a chime
#              as the number settles, nothing clipped (draw_heard tells a fault of the server's
#              own from the caller's); 効果音 switched off with the Menu key and Return, and two
#              more draws are silent. Then, with the sound back on, the server
#              stopped (SIGSTOP): three draws by Space happen as ever.
#   restarted: three draws heard; the server terminated and started again at the same address,
#              as a host's session restarts it mid-game, and the next draw is heard from the new
#              server's sink; then terminated again, a draw with no server at all, and once it is
#              back the next draw is heard. Every draw shows on the board meanwhile.
#   no_server: no sound server at all: three draws by Space as ever, and at most one line of
#              complaint. Then a server starts, and the next two draws are heard.
# Each heard draw holds the caller's clip, as DRAW_SOUND_CLIP writes it, sample for sample.
# usage: sound.sh PATH_TO_CALLER recorded|restarted|no_server DRAW_SOUND_CLIP
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/sound_server.sh"
caller=$1
trap 'kill -CONT "$pulse_pid" 2>/dev/null || true; end_process "$recorder_pid"; cleanup' EXIT

# A server of the test's own, then the caller, and three draws by Space that the room hears.
start_with_three_heard_draws() {
    start_sound_server
    start_caller "$caller"
    [ -n "$window_id" ] || fail "the main window did not appear"
    xdotool windowactivate --sync "$window_id"
    for _ in 1 2 3; do draw_heard; done
}

"$3" rings_out >"$work_dir/clip.raw" || fail "no clip from $3"
caller_clip="$work_dir/clip.raw"
start_x
start_window_manager
case "$2" in
    recorded)
        start_with_three_heard_draws
        switch_sound
        draw_unheard
        draw_unheard
        echo "three draws sounded as the roulette ran; with 効果音 off, two more were silent"

        switch_sound
        kill -STOP "$pulse_pid"
        end_process "$recorder_pid"
        recorder_pid=""
        for _ in 1 2 3; do draw_on_board; done
        echo "PASSED: with the sound server stopped, Space drew three more as ever"
        ;;
    restarted)
        start_with_three_heard_draws

        # Restarted between two draws: the caller finds its stream gone at the next.
        terminate_sound_server
        room_recording="$work_dir/room_restarted.raw"
        start_sound_server
        draw_heard
        echo "the server restarted at the same address, and the next draw was heard"

        # Gone for a draw: the caller finds no server, and looks again at the next.
        terminate_sound_server
        draw_on_board
        room_recording="$work_dir/room_back.raw"
        start_sound_server
        draw_heard
        lines=$(grep -c '' "$work_dir/app.log" || true)
        [ "$lines" -le 1 ] || fail "with the server gone for a draw the caller wrote $lines lines"
        echo "PASSED: a draw with the server gone showed as ever, and the next one was heard"
        ;;
    no_server)
        # Where the server will be, once it starts.
        export PULSE_SERVER="unix:$work_dir/pulse/native"
        start_caller "$caller"
        [ -n "$window_id" ] || fail "the main window did not appear"
        xdotool windowactivate --sync "$window_id"
        for _ in 1 2 3; do draw_on_board; done
        lines=$(grep -c '' "$work_dir/app.log" || true)
        [ "$lines" -le 1 ] || fail "without a sound server the caller wrote $lines lines"
        echo "without a sound server Space drew three as ever, with $lines line of complaint"

        start_sound_server
        draw_heard
        draw_heard
        echo "PASSED: a sound server started later was heard from the next draw on"
        ;;
    *) fail "unknown case $2" ;;
esac
