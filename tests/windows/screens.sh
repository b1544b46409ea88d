#!/usr/bin/env bash
# The portable caller under Wine on the screens a host meets, with openbox and real X events.
#   Two monitors, a 1280x720 laptop whose top 32 pixels a panel takes and an 800x600 projector
#   right of it: the window, frame included, opens inside the laptop's work area; F11 fills
#   exactly the window's own monitor and Escape gives the window back as it was, on the laptop
#   and, moved there, on the projector. The settings window offers no maximise button. Then what
#   becomes of the window's least size when openbox is asked to make it smaller.
#   Windows' DPI at 144 (150 %) on a 1920x1080 screen: the window opens inside the screen, and its
#   text is 1.5 times as large as at 96.
# usage: screens.sh PATH_TO_ZIP UNLOCK_KEYS...
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/windows_checks.sh"
zip=$(realpath "$1")
shift
command -v xrandr >/dev/null || { echo "SKIPPED: xrandr is not installed" >&2; exit 77; }

x_screen=2080x720 panel=32
start_wine
# Wine finds monitors through Xinerama; through RandR it would see one wide screen.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /t REG_SZ /d N /f \
    >>"$work_dir/wineboot.log" 2>&1 || fail "Wine took no X11 setting"
xrandr --setmonitor laptop 1280/0x720/0+0+0 screen >/dev/null
xrandr --setmonitor projector 800/0x600/0+1280+0 none >/dev/null
laptop=1280x720+0+0 laptop_work=1280x688+0+32
projector=800x600+1280+0 projector_work=800x568+1280+32

folder="$work_dir/caller"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip") || fail "the zip would not unpack"
caller=$(find "$folder" -name zantie-bingo.exe)
[ -n "$caller" ] || fail "the zip holds no zantie-bingo.exe"
start_windows_caller "$caller"

wait_until framed "$window_id" || fail "openbox gave the window no frame"
frame_fits() { box_inside "$(frame_box "$window_id")" "$1"; }
wait_until frame_fits "$laptop_work" ||
    fail "the window $(frame_box "$window_id"), frame included, is not inside the laptop's work area $laptop_work"
echo "the window opens at $(window_box "$window_id"), $(frame_box "$window_id") with its frame, inside the laptop's work area $laptop_work"

# How tall the digits of the latest draw's cell are on the screen, in pixels, once one shows: the
# white ink inside the one dark (#303030) solid box.
digit_height() {
    local box
    screenshot "$work_dir/digits.png"
    colour_mask "$work_dir/digits.png" '#303030' "$work_dir/latest.png"
    [ "$(count_set "$work_dir/latest.png")" -ge 500 ] || return 1
    box=$(set_box "$work_dir/latest.png")
    box=$(convert "$work_dir/digits.png" -crop "$box" +repage -colorspace gray -threshold 60% \
        -format '%@' info:)
    box=${box#*x}
    echo "${box%%+*}"
}
xdotool key space
wait_until digit_height >/dev/null || fail "Space drew no ball"
digits_at_96=$(digit_height)

# Wine writes a window's size hints from its style and its size of the moment, and gives a window
# without a resizable frame a least and a largest size both equal to that size. Full screen takes
# the frame off before the size changes, and back again; on a busy machine openbox can apply the
# hints of the moment between, and Wine does not write them again: the window stays pinned at its
# windowed size, in full screen or on leaving it. Only that outcome, seen in the hints, skips the
# rest of the test; any other fails it.
# usage: skip_if_wine_pinned WINDOWED_SIZE
skip_if_wine_pinned() {
    local size hints
    size=$(window_box "$window_id")
    size=${size%%+*}
    hints=$(xprop -id "$window_id" WM_NORMAL_HINTS)
    [ "$size" = "$1" ] && grep -q "minimum size: ${size/x/ by }\$" <<<"$hints" &&
        grep -q "maximum size: ${size/x/ by }\$" <<<"$hints" || return 0
    echo "SKIPPED: Wine pinned the window at its windowed size $size through its size hints ($(window_state))" >&2
    exit 77
}

# F11 fills exactly the monitor ($1) and Escape gives back the window as it was.
# usage: expect_full_screen_and_back MONITOR NAME
expect_full_screen_and_back() {
    local windowed
    windowed=$(window_box "$window_id")
    xdotool key F11
    full_screen() { [ "$(window_box "$window_id")" = "$1" ]; }
    wait_until full_screen "$1" || {
        skip_if_wine_pinned "${windowed%%+*}"
        fail "F11 made the window $(window_box "$window_id"), not the $2's $1 ($(window_state))"
    }
    screenshot "$work_dir/full_screen_$2.png"
    xdotool key Escape
    given_back() { [ "$(window_box "$window_id")" = "$windowed" ]; }
    wait_until given_back || {
        skip_if_wine_pinned "${windowed%%+*}"
        fail "Escape made the window $(window_box "$window_id"), not $windowed as before, on the $2 ($(window_state))"
    }
    echo "on the $2, F11 filled exactly $1 and Escape gave back the window at $windowed"
}
expect_full_screen_and_back "$laptop" laptop

# Dragged onto the projector, the window shrinks into its work area. The caller fits the frame
# Windows tells it of, which under Wine is a 23-pixel title bar and nothing else, while openbox
# draws its own, a pixel wider at the sides and 5 below: the window and its title bar are checked.
title_and_window_fit() {
    local top
    top=$(xprop -id "$window_id" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | cut -d, -f3 | tr -d ' ')
    box_inside "$(window_box "$window_id" | awk -v top="$top" -F '[x+]' \
        '{ printf "%dx%d+%d+%d\n", $1, $2 + top, $3, $4 - top }')" "$1"
}
# Moves the window to X,Y through openbox, as a drag does, until it is on the monitor: a move right
# after leaving full screen can be lost while Wine is still busy with the window.
# usage: move_onto X Y MONITOR
move_onto() {
    local corner
    xdotool windowmove "$window_id" "$1" "$2"
    sleep 1
    corner=$(window_box "$window_id" | cut -d+ -f2-)
    box_inside "1x1+$corner" "$3"
}
wait_until move_onto 1300 60 "$projector" || fail "the window would not move onto the projector"
wait_until title_and_window_fit "$projector_work" ||
    fail "moved to the projector, the window $(frame_box "$window_id") is not inside its work area $projector_work"
sleep 0.5  # any fitting still under way ends
title_and_window_fit "$projector_work" ||
    fail "on the projector, the window $(frame_box "$window_id") left its work area $projector_work"
echo "moved to the projector, the window is at $(window_box "$window_id"), $(frame_box "$window_id") with openbox's frame"
expect_full_screen_and_back "$projector" projector

# The settings window has a fixed size: nothing to maximise. The main window, for comparison,
# offers it.
offers_no_maximise "$window_id" && fail "the main window offers no maximise button: the check sees nothing"
xdotool key --delay 30 "$@"
dialog_id=$(find_window 特殊抽選設定 10) || fail "the unlock keys opened no settings"
wait_until framed "$dialog_id" || fail "openbox gave the settings window no frame"
offers_no_maximise "$dialog_id" ||
    fail "the settings window offers a maximise button ($(xprop -id "$dialog_id" _MOTIF_WM_HINTS))"
screenshot "$work_dir/settings.png"
echo "the settings window offers no maximise button"
xdotool key alt+F4
wait_until eval '! window_shown 特殊抽選設定' || fail "the settings window did not close"

# The least size, 820x620, on the laptop, which holds it. Qt gives it to Windows; whether openbox
# hears of it is up to Wine, which writes a window's size hints for the X window manager. Where it
# does, a request for 500x400 must leave the window at least that large; where it does not, the
# test shows what openbox then does.
wait_until move_onto 100 100 "$laptop" || fail "the window would not move back onto the laptop"
wait_until frame_fits "$laptop_work" || fail "moved back to the laptop, the window $(frame_box "$window_id") is not inside its work area"
hints=$(xprop -id "$window_id" WM_NORMAL_HINTS)
least=$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$hints")
xdotool windowsize "$window_id" 500 400
sleep 1
size=$(window_box "$window_id")
size=${size%%+*}
if [ -n "$least" ]; then
    read -r least_width least_height <<<"$least"
    [ "${size%x*}" -ge "$least_width" ] && [ "${size#*x}" -ge "$least_height" ] ||
        fail "asked for 500x400, the window became $size, below its least size ${least/ /x}"
    echo "asked for 500x400, the window stayed at $size, its least size ${least/ /x} or more"
else
    echo "NOTE: Wine gives openbox no least size for the window ($(tr -s '\n\t' '; ' <<<"$hints")); asked for 500x400, openbox made it $size"
fi

# Windows' DPI at 144 on a 1920x1080 screen, set as Windows' display settings keep it, before the
# caller starts; a new X server, with one monitor and no panel.
wineserver -k
end_process "$x_pid"
x_screen=1920x1080 panel=0 window_manager_started=false
start_x
start_window_manager
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f \
    >>"$work_dir/wineboot.log" 2>&1 || fail "Wine took no DPI"
wineserver -w
start_windows_caller "$caller"
wait_until framed "$window_id" || fail "openbox gave the window no frame at 144 DPI"
wait_until frame_fits 1920x1080+0+0 ||
    fail "at 144 DPI the window $(frame_box "$window_id"), frame included, is not inside the 1920x1080 screen"
xdotool key space
wait_until digit_height >/dev/null || fail "Space drew no ball at 144 DPI"
digits_at_144=$(digit_height)
screenshot "$work_dir/dpi_144.png"
awk -v a="$digits_at_96" -v b="$digits_at_144" 'BEGIN { exit !(b >= 1.3 * a && b <= 1.7 * a) }' ||
    fail "at 144 DPI a cell's digits are $digits_at_144 pixels tall, at 96 $digits_at_96: not 1.5 times"
echo "at 144 DPI the window opens at $(frame_box "$window_id") with its frame, inside the screen, and a cell's digits are $digits_at_144 pixels tall, $digits_at_96 at 96"
echo "PASSED: the window fits its monitor, full screen is exactly that monitor and Escape gives it back, the settings window has no maximise button, and at 144 DPI the window fits and its text scales"
