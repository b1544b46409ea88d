#!/usr/bin/env bash
# The real caller under Xvfb, driven by real X key events: Space draws one number, and the unlock
# keys typed on the main window open the special-draw settings.
# usage: keys.sh PATH_TO_CALLER UNLOCK_KEYS...
source "$(dirname "$0")/x_session.sh"
caller=$1
shift

start_x
start_caller "$caller"
[ -n "$window_id" ] || fail "the main window did not appear"
xdotool mousemove --window "$window_id" 490 300  # no window manager: the keyboard follows the pointer

xdotool key space
expect_one_latest_cell
echo "Space drew one number"

xdotool search --name '^特殊抽選設定$' >/dev/null && fail "the settings were open before the keys"
xdotool key --delay 30 "$@"
timeout 10 xdotool search --sync --name '^特殊抽選設定$' >/dev/null || fail "the unlock keys opened no settings"
echo "PASSED: Space drew one number and the unlock keys opened the settings"
