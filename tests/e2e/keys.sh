#!/usr/bin/env bash
# The real caller under Xvfb, driven by real X key events: Space draws one number, and the unlock
# keys typed on the main window open the special-draw settings. In a build with keys of its own,
# the default keys typed first must open nothing.
# usage: keys.sh PATH_TO_CALLER UNLOCK_KEYS... -- DEFAULT_UNLOCK_KEYS...
source "$(dirname "$0")/x_session.sh"
caller=$1
shift
unlock_keys=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    unlock_keys+=("$1")
    shift
done
if [ $# -gt 0 ]; then shift; fi
default_keys=("$@")
if [ ${#unlock_keys[@]} -ne 10 ] || [ ${#default_keys[@]} -ne 10 ]; then
    echo "usage: keys.sh PATH_TO_CALLER UNLOCK_KEYS... -- DEFAULT_UNLOCK_KEYS... (ten keys each)" >&2
    exit 2
fi

start_x
start_caller "$caller"
[ -n "$window_id" ] || fail "the main window did not appear"
xdotool mousemove --window "$window_id" 490 300  # no window manager: the keyboard follows the pointer

xdotool key space
expect_one_latest_cell
echo "Space drew one number"

settings_open() { xdotool search --name '^特殊抽選設定$' >/dev/null; }
settings_open && fail "the settings were open before the keys"
if [ "${default_keys[*]}" != "${unlock_keys[*]}" ]; then
    xdotool key --delay 30 "${default_keys[@]}"
    # The settings would open on the tenth key; wait_until gives a slow machine five seconds.
    wait_until settings_open && fail "the default keys opened the settings in a build with other keys"
    echo "The default keys opened nothing in a build with other keys"
fi
xdotool key --delay 30 "${unlock_keys[@]}"
find_window 特殊抽選設定 10 >/dev/null || fail "the unlock keys opened no settings"
echo "PASSED: Space drew one number and the unlock keys opened the settings"
