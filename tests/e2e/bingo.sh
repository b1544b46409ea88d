#!/usr/bin/env bash
# The real caller under Xvfb: 75 draws by Space with the draw button focused, then one more
# Space shows the "all numbers drawn" box exactly once.
# usage: bingo.sh PATH_TO_CALLER
source "$(dirname "$0")/x_session.sh"
start_caller_with_window_manager "$1"

for drawn in $(seq 75); do
    xdotool key space
    expect_drawn "$drawn"
done
echo "75 balls drawn"

xdotool key space
box_id=$(find_window BINGO) || fail "the 76th Space showed no box"
xdotool key Return
box_open() { xdotool getwindowname "$box_id" >/dev/null 2>&1 && xdotool search --onlyvisible --name '^BINGO$' | grep -qx "$box_id"; }
wait_until eval '! box_open' || fail "Return did not close the box"
sleep 1
window_shown BINGO && fail "one Space showed the box a second time"
drawn_is 75 || fail "the board no longer shows 75 drawn balls"
echo "PASSED: one Space after 75 draws shows one box"
