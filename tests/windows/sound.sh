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
case "$package" in
    *.zip)
        unpack_portable "$package" "$work_dir/portable"
        program=$caller
        ;;
    *.exe)
        wine "$package" /S >"$work_dir/install.log" 2>&1 || fail "the silent install failed"
        wineserver -w
        program="$windows_home/AppData/Local/Programs/Zantie Bingo/zantie-bingo.exe"
        ;;
    *) fail "neither a zip nor an installer: $package" ;;
esac
start_windows_caller "$program"
for drawn in 1 2 3; do draw_by_space "$drawn"; done
report=$(onsets 3 2>&1) || fail "what the room heard through Wine: $report"
echo "$report"
echo "PASSED: under Wine, three draws by Space sounded as the roulette ran"
