#!/usr/bin/env bash
# The real caller under Wayland: weston runs nested in Xvfb and the caller is its client, driven
# by real X keys that weston hands on to the focused surface. Space, Return and keypad Enter each
# draw, a held Space draws once, F11 fills the screen and Escape gives the window back, and the
# unlock keys open the settings window. Wayland windows are no X windows: everything is read
# from screenshots of the X screen, which weston's window covers.
# usage: wayland.sh PATH_TO_CALLER UNLOCK_KEYS...
source "$(dirname "$0")/x_session.sh"
caller=$1
shift
command -v weston >/dev/null || { echo "SKIPPED: weston is not installed" >&2; exit 77; }
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if [ ! -e "$plugins/platforms/libqwayland-generic.so" ]; then
    echo "SKIPPED: Qt's Wayland platform plugin is not installed (qt6-wayland)" >&2
    exit 77
fi

# Weston spins when its X server goes away, and the shared cleanup waits for every child: the
# caller and weston end first.
weston_pid=""
stop_weston() {
    end_process "$app_pid"
    app_pid=""
    end_process "$weston_pid"
    weston_pid=""
}
trap 'stop_weston; cleanup' EXIT

start_x
# Weston's window fills the X screen, so the screen's pixels are weston's output.
runtime_dir="$work_dir/runtime"
mkdir -m 0700 "$runtime_dir"
export XDG_RUNTIME_DIR=$runtime_dir
socket=zantie-e2e
weston --backend=x11-backend.so --use-pixman --width=1280 --height=800 --socket="$socket" \
    >"$work_dir/weston.log" 2>&1 &
weston_pid=$!
wait_until test -S "$runtime_dir/$socket" || {
    echo "SKIPPED: weston would not start: $(tail -n 5 "$work_dir/weston.log")" >&2
    exit 77
}
# Without a window manager the X keyboard focus follows the pointer: keep it over weston, on its
# desktop's bottom-right corner, where it clicks nothing.
xdotool mousemove 1275 795

# Each probe below reads a fresh screenshot, and fails when it cannot take one: an old picture
# must never pass for the present.

# The solid areas of the caller's background #efefef, which nothing of weston's shows, one a line
# as "WxH+X+Y PIXELS".
background_areas() {
    screenshot "$work_dir/screen.png" || return 1
    convert "$work_dir/screen.png" -fill black +opaque '#efefef' -fill white -opaque '#efefef' \
        -morphology Erode Square:2 -colorspace gray \
        -define connected-components:verbose=true -connected-components 8 null: |
        awk '/gray\(255\)/ { print $2, $4 }'
}

# The bounding box (WxH+X+Y) of the caller's window: its largest background area; empty when no
# window is shown. (set_box would trim by the corners' colour, which in full screen is the
# window's own.)
window_box() { background_areas | awk '$2 > pixels { pixels = $2; box = $1 } END { print box }'; }
window_width() { local box; box=$(window_box); echo "${box%%x*}"; }
window_is() { [ "$(window_box)" = "$1" ]; }
window_shown_whole() { local width; width=$(window_width); [ "${width:-0}" -ge 980 ]; }

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$caller" >"$work_dir/app.log" 2>&1 &
app_pid=$!
# Fifty screenshots, half a minute or so: ample for the first start, which loads fonts.
wait_until window_shown_whole || fail "no window of the caller's size appeared in weston"
sleep 0.5  # the first frame is painted after the window maps
drawn_on_screen_is 0 || fail "the board shows $(drawn_on_screen) drawn balls before any key"
windowed=$(window_box)
echo "the caller's window in weston: $windowed"

# Each key waits for the last draw's roulette to end: the board marks a ball only then.
expect_each_draw_key expect_drawn_on_screen

# Held well past the repeat delay and the first roulette: on Wayland the client repeats the key.
xdotool keydown space
sleep 4
xdotool keyup space
drawn=$((drawn + 1))
expect_drawn_on_screen "$drawn" "a held Space"
sleep 1.2  # a press from the hold that drew again would show by now
drawn_on_screen_is "$drawn" || fail "after a held Space the board shows $(drawn_on_screen) drawn balls, not $drawn"
echo "a held Space drew one ball"

xdotool key F11
wait_until window_is 1280x800+0+0 || fail "F11 did not fill the 1280x800 screen ($(window_box))"
drawn_on_screen_is "$drawn" || fail "full screen shows $(drawn_on_screen) drawn balls, not $drawn"
xdotool key Escape
wait_until window_is "$windowed" || fail "Escape did not give back the window $windowed ($(window_box))"
echo "F11 and Escape switch full screen"

# The settings window shows its card: 24 empty fields (the 25th cell is FREE), whose insides are
# background areas closed in by each field's frame, 58x15 pixels after the erosion (measured; the
# wider participants field above the card closes in 66x15).
# Nothing in the main window closes in areas of that size.
card_fields_on_screen() {
    local areas
    areas=$(background_areas) || { echo none; return 1; }
    awk '{ split($1, size, /[x+]/); if (size[1] >= 52 && size[1] <= 63 && size[2] >= 12 && size[2] <= 19) fields++ }
         END { print fields + 0 }' <<<"$areas"
}
settings_shown() { local fields; fields=$(card_fields_on_screen) && [ "$fields" -eq 24 ]; }
[ "$(card_fields_on_screen)" = 0 ] || fail "card fields were on the screen before the unlock keys"
xdotool key --delay 30 "$@"
wait_until settings_shown ||
    fail "the unlock keys opened no settings window ($(card_fields_on_screen) card fields shown)"
echo "PASSED: under Wayland the keys draw, a held Space draws once, full screen switches and the unlock keys open the settings"
