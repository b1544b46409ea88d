#!/usr/bin/env bash
# The real caller as it starts on a GNOME Wayland session: mutter runs nested in Xvfb as a
# Wayland compositor with XWayland, and the caller gets the session's variables and no platform
# of the user's choosing. It must run through XWayland, where mutter frames and places its
# windows: the settings window and the reset question open centred over the main window with a
# visible edge against it, and the fixed-size settings window cannot be maximised. Space, Return
# and keypad Enter draw, F11 and Escape switch full screen, the unlock keys open the settings.
# Keys go to the Xvfb that mutter's window fills and reach the focused client; where the windows
# are, and their frames, is read from XWayland.
# usage: gnome.sh PATH_TO_CALLER UNLOCK_KEYS...
source "$(dirname "$0")/x_session.sh"
caller=$1
shift
command -v mutter >/dev/null && command -v Xwayland >/dev/null &&
    command -v dbus-run-session >/dev/null && command -v xprop >/dev/null ||
    { echo "SKIPPED: mutter, Xwayland, dbus-run-session or xprop is not installed" >&2; exit 77; }

# mutter ends with its X server, and the shared cleanup waits for every child: the caller and
# mutter end first. dbus-run-session ends by itself once mutter has, and ends its bus then; ended
# itself, it would leave the bus behind.
mutter_pid=""
stop_mutter() {
    end_process "$app_pid"
    app_pid=""
    [ -n "$mutter_pid" ] || return 0
    local mutter
    mutter=$(pgrep -P "$mutter_pid" -x mutter || true)
    [ -n "$mutter" ] && kill "$mutter" 2>/dev/null
    session_ended() { ! kill -0 "$mutter_pid" 2>/dev/null; }
    wait_until session_ended || kill "$mutter_pid" 2>/dev/null || true
    wait "$mutter_pid" 2>/dev/null || true
    mutter_pid=""
}
trap 'stop_mutter; cleanup' EXIT

start_x
runtime_dir="$work_dir/runtime"
mkdir -m 0700 "$runtime_dir"
export XDG_RUNTIME_DIR=$runtime_dir
socket=zantie-e2e
MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x800 dbus-run-session -- \
    mutter --nested --wayland --wayland-display="$socket" >"$work_dir/mutter.log" 2>&1 &
mutter_pid=$!
xwayland_started() { grep -qs 'Using public X11 display' "$work_dir/mutter.log"; }
wait_until xwayland_started && wait_until test -S "$runtime_dir/$socket" || {
    echo "SKIPPED: mutter would not start: $(tail -n 5 "$work_dir/mutter.log")" >&2
    exit 77
}
xwayland=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work_dir/mutter.log")
xauthority=$(find "$runtime_dir" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n 1)
# A command run against XWayland, where the caller's windows are X windows.
xw() { DISPLAY=$xwayland XAUTHORITY=$xauthority "$@"; }

env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME \
    WAYLAND_DISPLAY="$socket" DISPLAY="$xwayland" XAUTHORITY="$xauthority" \
    "$caller" >"$work_dir/app.log" 2>&1 &
app_pid=$!
window_id=$(xw timeout 20 xdotool search --sync --onlyvisible --name '^Zantie Bingo Ver\.1\.00$' | head -n 1) || true
[ -n "$window_id" ] || fail "the main window did not appear on XWayland"
sleep 0.5  # the first frame is painted after the window maps
echo "the caller runs through XWayland ($xwayland)"

# A window's frame as mutter gives it, WxH+X+Y; empty while it has none.
frame_box() {
    local extents
    extents=$(xw xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || return 0
    xw xwininfo -id "$1" | awk -v extents="$extents" '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
        END { split(extents, e, ","); printf "%dx%d+%d+%d\n", w + e[1] + e[2], h + e[3] + e[4], x - e[1], y - e[3] }'
}
window_box_of() {
    xw xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { printf "%dx%d+%d+%d\n", w, h, x, y }'
}
# True when the centres of two boxes lie within 2 pixels of each other.
centred_over() {
    awk -v a="$1" -v b="$2" 'BEGIN { split(a, p, /[x+]/); split(b, q, /[x+]/)
        dx = (p[3] + p[1] / 2) - (q[3] + q[1] / 2); dy = (p[4] + p[2] / 2) - (q[4] + q[2] / 2)
        exit !(dx * dx <= 4 && dy * dy <= 4) }'
}
# True when the strip of pixels along a box's left edge, just outside it, is clearly darker than
# the main window's background #efefef behind it: an outline or a shadow sets the window apart.
has_visible_edge() {
    screenshot "$work_dir/edge.png"
    local darkest
    darkest=$(awk -v box="$1" 'BEGIN { split(box, b, /[x+]/)
        printf "%dx%d+%d+%d\n", 3, b[2] / 2, b[3] - 2, b[4] + b[2] / 4 }' |
        xargs -I{} convert "$work_dir/edge.png" -crop {} +repage -colorspace gray -format '%[fx:minima.intensity]' info:)
    awk -v darkest="$darkest" 'BEGIN { exit !(darkest < 0.85) }'
}
# Checks a secondary window of this title: framed by mutter, centred over the main window, with a
# visible edge.
expect_placed_and_framed() {
    local id box main
    id=$(xw timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    [ -n "$id" ] || fail "no window $1 appeared"
    has_frame() { [ -n "$(frame_box "$id")" ]; }
    wait_until has_frame || fail "mutter gave $1 no frame"
    sleep 0.5  # placed and painted
    box=$(frame_box "$id")
    main=$(frame_box "$window_id")
    centred_over "$box" "$main" || fail "$1 at $box is not centred over the main window at $main"
    has_visible_edge "$box" || fail "$1 at $box has no visible edge against the main window"
    echo "$1 opens at $box, centred over the main window at $main, with a visible edge"
    placed_id=$id
}

expect_each_draw_key expect_drawn_on_screen

windowed=$(window_box_of "$window_id")
xdotool key F11
full_screen() { [ "$(window_box_of "$window_id")" = "1280x800+0+0" ]; }
wait_until full_screen || fail "F11 did not fill the 1280x800 screen ($(window_box_of "$window_id"))"
xdotool key Escape
given_back() { [ "$(window_box_of "$window_id")" = "$windowed" ]; }
wait_until given_back || fail "Escape did not give back the window $windowed ($(window_box_of "$window_id"))"
echo "F11 and Escape switch full screen"

xdotool key --delay 30 "$@"
expect_placed_and_framed 特殊抽選設定
# A fixed size, which mutter offers no maximise button for.
hints=$(xw xprop -id "$placed_id" WM_NORMAL_HINTS)
minimum=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
maximum=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
[ -n "$minimum" ] && [ "$minimum" = "$maximum" ] ||
    fail "the settings window's size is not fixed (minimum $minimum, maximum $maximum)"
screenshot "$work_dir/settings.png"

# The reset button, clicked as a person does: the pointer comes in from the empty desktop, since
# mutter's pointer reports only where it enters.
main_box=$(window_box_of "$window_id")
read -r reset_x reset_y < <(awk -v box="$main_box" 'BEGIN { split(box, b, /[x+]/); print b[3] + 320, b[4] + 571 }')
xdotool mousemove 5 795
sleep 0.3
xdotool mousemove "$reset_x" "$reset_y"
sleep 0.3
xdotool click 1
expect_placed_and_framed リセット
screenshot "$work_dir/reset.png"
xdotool key Escape
answered() { ! xw xdotool search --onlyvisible --name '^リセット$' >/dev/null; }
wait_until answered || fail "Escape did not answer the reset question"
drawn_on_screen_is "$drawn" || fail "Escape on the reset question erased the game"
echo "PASSED: on a GNOME Wayland session the caller runs through XWayland, its keys work, and the settings window and the reset question open framed and centred over the main window"
