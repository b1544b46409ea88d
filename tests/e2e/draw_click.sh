#!/usr/bin/env bash
# The real caller under Xvfb: a click on the draw button, the roulette waited out, and exactly one
# board cell in the colour of the latest draw.
# usage: draw_click.sh PATH_TO_CALLER
source "$(dirname "$0")/x_session.sh"

start_x
start_caller "$1"
[ -n "$window_id" ] || fail "the main window did not appear"

# The draw button, in the window's 980x720 layout.
xdotool mousemove --window "$window_id" 168 567 click 1
expect_one_latest_cell
echo "PASSED: one board cell shows the latest draw"
