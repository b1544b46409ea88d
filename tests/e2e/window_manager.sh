#!/usr/bin/env bash
# The real caller under Xvfb with a window manager, which full screen and closing a window need:
# F11 fills the screen and Escape gives the window back; closing the main window in the middle of
# a roulette, with a settings dialog open, ends the program cleanly.
# usage: window_manager.sh PATH_TO_CALLER UNLOCK_KEYS...
source "$(dirname "$0")/x_session.sh"
caller=$1
shift
start_caller_with_window_manager "$caller"

expect_full_screen_switches
echo "F11 and Escape switch full screen"

xdotool key --delay 30 "$@"
find_window 特殊抽選設定 10 >/dev/null || fail "the unlock keys opened no settings"
xdotool windowactivate --sync "$window_id"
xdotool key space
sleep 0.3  # mid-roulette
xdotool key alt+F4  # the window manager asks the main window to close
has_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until has_ended || fail "the program still runs after its main window closed"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASSED: full screen switches, and closing the main window mid-roulette ends the program cleanly"
