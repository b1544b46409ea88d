#!/usr/bin/env bash
# The room hears the draws under Wine: a PulseAudio server of the test's own with a null sink,
# whose monitor is recorded, reached through Wine's own PulseAudio driver, as on a Linux desktop
# that runs the Windows build. The portable zip, or the installed program; three draws by Space,
# each twelve clicks spaced as the roulette's frames and a chime as the number settles.
# usage: sound.sh PATH_TO_ZIP_OR_SETUP_EXE
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/windows_checks.sh"
source "$(dirname "$0")/../e2e/sound_server.sh"
package=$(realpath "$1")
trap 'wineserver -k 2>/dev/null || true; end_process "$recorder_pid"; end_process "$pulse_pid"; cleanup' EXIT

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
for draw in "${missed[@]}"; do
    underflows=$(underflows_during "$draw")
    [ "$underflows" -ge 2 ] ||
        fail "draw $draw missed the schedule, and Wine reported $underflows underflows during it"
    echo "draw $draw: put down to Wine, whose driver reported $underflows underflows during it"
done
[ "$verified" -eq 3 ] || fail "only $verified of $drawn draws under Wine sounded as scheduled"
echo "PASSED: under Wine, three draws by Space sounded as the roulette ran"
