#!/usr/bin/env bash
# The real caller with openbox on screens smaller than its usual size.
#   projector: an 800x600 screen. The window opens inside it; F11 makes it exactly the screen,
#              with every board cell, the big number, the counter, the buttons and the recent
#              strip on it (read over AT-SPI); Escape gives back the window as it was.
#   laptop:    a 1280x720 screen whose top 32 pixels a panel takes (openbox's margins stand in
#              for it). The window, frame included, opens inside the rest; full screen and back
#              as above.
#   hidpi:     a 1920x1080 screen at 200 %, 960x540 to the caller. As the projector.
#   fractional: a 1920x1080 screen at 150 %, 1280x720 to the caller, whose window and frame Qt
#              rounds to whole device pixels. As the projector.
# usage: small_screens.sh PATH_TO_CALLER projector|laptop|hidpi|fractional
source "$(dirname "$0")/x_session.sh"
caller=$1
case "$2" in
    projector) x_screen=800x600 panel=0 ;;
    laptop) x_screen=1280x720 panel=32 ;;
    hidpi) x_screen=1920x1080 panel=0 && export QT_SCALE_FACTOR=2 ;;
    fractional) x_screen=1920x1080 panel=0 && export QT_SCALE_FACTOR=1.5 ;;
    *) fail "unknown screen $2" ;;
esac
screen_width=${x_screen%x*}
screen_height=${x_screen#*x}
command -v xprop >/dev/null && command -v xwininfo >/dev/null ||
    { echo "SKIPPED: xprop or xwininfo is not installed" >&2; exit 77; }

start_x
start_window_manager
start_accessibility_bus
start_caller "$caller"
[ -n "$window_id" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$window_id"

on_screen() { /usr/bin/python3 "$(dirname "$0")/on_screen.py" "$screen_width" "$screen_height"; }

wait_until framed "$window_id" || fail "openbox gave the window no frame"
# The screen less the panel at its top.
work_area="${screen_width}x$((screen_height - panel))+0+$panel"
frame_fits() { box_inside "$(frame_box "$window_id")" "$work_area"; }
wait_until frame_fits || fail "the window $(frame_box "$window_id"), frame included, is not inside the ${x_screen} screen less its ${panel}-pixel panel"
windowed=$(window_box "$window_id")
echo "the window opens at $windowed, $(frame_box "$window_id") with its frame, on the ${x_screen} screen"
on_screen
screenshot "$work_dir/windowed.png"  # kept with ZANTIE_E2E_KEEP=1, as the others

xdotool key F11
full_screen() { [ "$(window_box "$window_id")" = "${x_screen}+0+0" ]; }
wait_until full_screen || fail "F11 made the window $(window_box "$window_id"), not the ${x_screen} screen"
sleep 0.5  # the layout follows the new size
on_screen
screenshot "$work_dir/full_screen.png"

xdotool key Escape
given_back() { [ "$(window_box "$window_id")" = "$windowed" ]; }
wait_until given_back || fail "Escape made the window $(window_box "$window_id"), not $windowed as before"
echo "PASSED: on the ${x_screen} screen the window opens inside it, and full screen is exactly the screen with everything on it"
