#!/usr/bin/env bash
# The room hears the draws under Wine: a PulseAudio server of the test's own with a null sink,
# whose monitor is recorded, reached through Wine's own PulseAudio driver, as on a Linux desktop
# that runs the Windows build. The portable zip, or the installed program; three draws by Space,
# each twelve clicks spaced as the roulette's frames and a chime as the number settles.
# Then the server hangs (SIGSTOP): it costs the sound and nothing else. Three more draws by Space
# each show their ball as their roulette ends, and the caller ends within a second when closed.
# usage: sound.sh PATH_TO_ZIP_OR_SETUP_EXE
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/windows_checks.sh"
source "$(dirname "$0")/../e2e/sound_server.sh"
package=$(realpath "$1")
trap 'kill -CONT "$pulse_pid" 2>/dev/null || true; wineserver -k 2>/dev/null || true
    end_process "$recorder_pid"; end_process "$pulse_pid"; cleanup' EXIT

start_sound_server  # before Wine starts, so that its audio driver finds the server
start_wine
install_package "$package"
# Wine's driver refills a buffer of about 15 ms from a thread of its own. On a machine whose every
# core is busy that thread can come late, and the server then plays silence in the middle of a
# clip; Wine reports each such underflow. A draw whose recording misses the schedule is put down
# to Wine only when Wine reported an underflow during it besides the one at its clip's end, and
# another draw takes its place.
WINEDEBUG=warn+pulse start_windows_caller "$program"
mark_draw() { echo "test: draw $1" >>"$work_dir/app.log"; }
underflows_during() {
    awk -v from="test: draw $1" -v to="test: draw $(($1 + 1))" \
        '$0 == from { on = 1 } $0 == to { on = 0 } on && /: Underflow$/ { n++ } END { print n + 0 }' \
        "$work_dir/app.log"
}
verified=0 drawn=0 missed=()
while [ "$verified" -lt 3 ] && [ "$drawn" -lt 8 ]; do
    drawn=$((drawn + 1))
    recorded=$(stat -c %s "$work_dir/room.raw")
    mark_draw "$drawn"
    draw_by_space "$drawn"
    tail -c "+$((recorded + 1))" "$work_dir/room.raw" >"$work_dir/draw$drawn.raw"
    if report=$(onsets_in "$work_dir/draw$drawn.raw" 1 2>&1); then
        verified=$((verified + 1))
    else
        missed+=("$drawn")
        echo "draw $drawn missed the schedule:"
    fi
    echo "${report//draw 1:/draw $drawn:}"
done
mark_draw $((drawn + 1))

# Milliseconds since START (date +%s%N).
ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }
roulette_ms=1068
# Whether a picture of the main window shows the draw button's caption black (no roulette runs),
# and the board with DRAWN balls.
# usage: caption_black PICTURE; board_shows PICTURE DRAWN
caption_black() {
    [ "$(convert "$1" -crop "$draw_button_caption" +repage -threshold 30% -negate \
        -format '%[fx:round(mean*w*h)]' info:)" -gt 20 ]
}
board_shows() { [ "$(drawn_blob_centres "$1" -crop "$board_box" +repage | wc -l)" -eq "$2" ]; }
# Space draws; prints the milliseconds from Space to the first picture in which its roulette runs
# and to the first after in which it is over with the new ball on the board (DRAWN in all). The
# window is taken as often as it can be for WITHIN milliseconds, each picture timed as it is
# taken, and read after: reading takes far longer than taking.
# usage: time_draw DRAWN WITHIN
time_draw() {
    local started taken=() running="" shot
    started=$(date +%s%N)
    xdotool key space
    while [ "$(ms_since "$started")" -le "$2" ]; do
        import -window "$window_id" "$work_dir/shot${#taken[@]}.png"
        taken+=("$(ms_since "$started")")
    done
    for shot in "${!taken[@]}"; do
        if ! caption_black "$work_dir/shot$shot.png"; then
            running=${running:-${taken[$shot]}}
        elif [ -n "$running" ] && board_shows "$work_dir/shot$shot.png" "$1"; then
            echo "$running ${taken[$shot]}"
            return 0
        fi
    done
    return 1
}
# On a busy machine Wine alone can take a second and more to hand a key over and run a roulette,
# so a draw with the server running, taken the same way, is the measure. A hung server may not
# make a draw end later than that draw and one roulette more: the caller waiting for the server
# would wait for good.
read -r began normal < <(time_draw $((drawn + 1)) 5000) ||
    fail "draw $((drawn + 1)) did not end its roulette in 5 s"
echo "with the sound server running, draw $((drawn + 1)) ran its roulette from $began to $normal ms after Space"
on_schedule_ms=$((normal + roulette_ms))
caller_pid=$(xdotool getwindowpid "$window_id")
kill -STOP "$pulse_pid"
for on_board in $((drawn + 2)) $((drawn + 3)) $((drawn + 4)); do
    read -r began ended < <(time_draw "$on_board" "$on_schedule_ms") ||
        fail "with the sound server stopped, draw $on_board did not end its roulette in $on_schedule_ms ms"
    echo "with the sound server stopped, draw $on_board ran its roulette from $began to $ended ms after Space"
done
# Closed, the caller ends within a second, from its window's close: Wine alone may take a while
# to hand the keys over.
started=$(date +%s%N)
xdotool key alt+F4
wait_until eval '! window_shown "Zantie Bingo Ver\.1\.00"' ||
    fail "Alt+F4 did not close the main window with the sound server stopped"
closed=$(date +%s%N)
wait_until eval '! running "$caller_pid"' || fail "the caller did not end with the sound server stopped"
took=$(ms_since "$closed")
echo "with the sound server stopped, the window closed $(((closed - started) / 1000000)) ms after Alt+F4, and the caller ended $took ms after"
[ "$took" -le 1000 ] || fail "the caller took $took ms to end once its window closed"
kill -CONT "$pulse_pid"

# The recorded draws' verdict, once the hung server has been tried too, so that a run tells both.
for draw in "${missed[@]}"; do
    underflows=$(underflows_during "$draw")
    [ "$underflows" -ge 2 ] ||
        fail "draw $draw missed the schedule, and Wine reported $underflows underflows during it"
    echo "draw $draw: put down to Wine, whose driver reported $underflows underflows during it"
done
[ "$verified" -eq 3 ] || fail "only $verified of $drawn draws under Wine sounded as scheduled"
echo "PASSED: under Wine, three draws by Space sounded as the roulette ran; with the server stopped, three more kept their schedule and the caller ended at once"
