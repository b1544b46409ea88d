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
sleep 1.6  # the roulette takes 1068 ms
screenshot "$work_dir/shot.png"
colour_mask "$work_dir/shot.png" '#303030' "$work_dir/latest.png"

dark_pixels=$(count_set "$work_dir/latest.png")
box=$(set_box "$work_dir/latest.png")
width=${box%%x*}
rest=${box#*x}
height=${rest%%+*}
echo "pixels of #303030: $dark_pixels, in a box of $box"
# One cell is about 66x32 pixels, less its digits; two cells would double the count and the box.
[ "$dark_pixels" -ge 500 ] || fail "no board cell shows the latest draw"
[ "$width" -le 100 ] && [ "$height" -le 50 ] || fail "more than one cell is dark ($box)"
echo "PASSED: one board cell shows the latest draw"
