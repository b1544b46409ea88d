#!/usr/bin/env bash
# The real caller with openbox on a laptop and a projector that is unplugged mid-game: one 3200x1080
# X screen split by RandR into a 1280x800 laptop and a 1920x1080 projector right of it.
#   fullscreen: full screen on the projector, the projector removed: the window ends wholly on the
#               laptop; Escape gives it back there at its windowed size; F11 fills exactly the
#               laptop. The projector plugged back in moves nothing, and the caller draws on.
#   windowed:   the window on the projector, the projector removed: the window ends wholly on the
#               laptop; F11 and Escape as above; plugged back in, nothing moves.
# usage: unplugged.sh PATH_TO_CALLER fullscreen|windowed
source "$(dirname "$0")/x_session.sh"
caller=$1
case "$2" in
    fullscreen | windowed) ;;
    *) fail "unknown case $2" ;;
esac
command -v xrandr >/dev/null && command -v xwininfo >/dev/null ||
    { echo "SKIPPED: xrandr or xwininfo is not installed" >&2; exit 77; }

x_screen=3200x1080
laptop=1280x800+0+0
projector=1920x1080+1280+0
plug_in_projector() { xrandr --setmonitor projector 1920/0x1080/0+1280+0 none >/dev/null; }
start_x
xrandr --setmonitor laptop 1280/0x800/0+0+0 screen >/dev/null
plug_in_projector
start_window_manager
start_caller "$caller"
[ -n "$window_id" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$window_id"
wait_until framed "$window_id" || fail "openbox gave the window no frame"

frame_inside() { box_inside "$(frame_box "$window_id")" "$1"; }
box_is() { [ "$(window_box "$window_id")" = "$1" ]; }
size_of() { echo "${1%%+*}"; }

# The host drags the window onto the projector.
xdotool windowmove --sync "$window_id" 1400 100
wait_until frame_inside "$projector" ||
    fail "the window $(frame_box "$window_id") did not move onto the projector $projector"
windowed_size=$(size_of "$(window_box "$window_id")")
xdotool key space
expect_drawn 1
if [ "$2" = fullscreen ]; then
    xdotool key F11
    wait_until box_is "$projector" ||
        fail "F11 made the window $(window_box "$window_id"), not the projector's $projector"
fi

xrandr --delmonitor projector >/dev/null
wait_until frame_inside "$laptop" ||
    fail "with the projector gone, the window $(frame_box "$window_id") is not wholly on the laptop $laptop ($(window_state))"
echo "with the projector gone, the window is at $(window_box "$window_id"), wholly on the laptop"

if [ "$2" = fullscreen ]; then
    xdotool key Escape
    windowed_on_laptop() {
        frame_inside "$laptop" && [ "$(size_of "$(window_box "$window_id")")" = "$windowed_size" ]
    }
    wait_until windowed_on_laptop ||
        fail "Escape made the window $(window_box "$window_id"), not $windowed_size wholly on the laptop $laptop ($(window_state))"
    echo "Escape gave back the $windowed_size window at $(window_box "$window_id"), on the laptop"
fi
xdotool key F11
wait_until box_is "$laptop" ||
    fail "F11 made the window $(window_box "$window_id"), not the laptop's $laptop"
xdotool key Escape
wait_until frame_inside "$laptop" ||
    fail "Escape made the window $(frame_box "$window_id"), not wholly on the laptop $laptop"
echo "F11 filled exactly the laptop, and Escape gave the window back on it"

before=$(window_box "$window_id")
plug_in_projector
xdotool key space
expect_drawn 2
box_is "$before" || fail "plugging the projector back in moved the window from $before to $(window_box "$window_id")"
echo "PASSED: unplugged $2, the window stayed within reach on the laptop; plugged back in, nothing moved and the caller drew on"
