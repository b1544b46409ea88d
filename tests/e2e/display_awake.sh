#!/usr/bin/env bash
# The display stays on while a game runs, and only then: the real caller, real keys and clicks,
# and the desktop's own screen savers.
#  1. The X server's own saver (xset s 5 0), as the server reports it: on after 9 s without input
#     before any draw, held off mid-game windowed and in full screen, on again after a reset, held
#     off in full screen without a game, and on again once the program has ended.
#  2. xscreensaver-systemd, a real org.freedesktop.ScreenSaver service on the test's own session
#     bus: the caller's inhibit, with its Japanese reason, is taken at the first draw and let go
#     at the reset and at the program's end.
# The desktop portal has no back end that runs without a desktop session here; see the README.
# usage: display_awake.sh PATH_TO_CALLER
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/settings_focus.sh"
screen_saver_service=/usr/libexec/xscreensaver/xscreensaver-systemd
[ -x "$screen_saver_service" ] ||
    { echo "SKIPPED: xscreensaver is not installed" >&2; exit 77; }
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null ||
    { echo "SKIPPED: python3-gi is not installed" >&2; exit 77; }

bus_pids=()
trap 'for pid in "${bus_pids[@]}"; do kill "$pid" 2>/dev/null || true; done; cleanup' EXIT

# usage: start_bus FILE: a bus of the test's own; its address goes to FILE.
start_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$1" 2>>"$work_dir/bus.log" &
    bus_pids+=($!)
    wait_until test -s "$1" || fail "a D-Bus daemon did not start"
}

# xscreensaver-systemd holds a sleep lock of logind's before it serves anyone: a stand-in system
# bus carries a manager that grants it. The session bus is the caller's.
start_screen_saver_service() {
    start_bus "$work_dir/system_bus"
    start_bus "$work_dir/session_bus"
    export DBUS_SYSTEM_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
    DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$work_dir/system_bus")
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work_dir/session_bus")
    DBUS_SESSION_BUS_ADDRESS=$DBUS_SYSTEM_BUS_ADDRESS \
        /usr/bin/python3 "$(dirname "$0")/sleep_lock_manager.py" 2>>"$work_dir/bus.log" &
    bus_pids+=($!)
    wait_until dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetNameOwner string:org.freedesktop.login1 >/dev/null 2>&1 ||
        fail "the sleep lock manager did not start"
    "$screen_saver_service" -verbose 2>"$work_dir/screen_saver.log" &
    bus_pids+=($!)
    wait_until grep -q 'registered as "org.freedesktop.ScreenSaver"' "$work_dir/screen_saver.log" ||
        fail "xscreensaver-systemd did not start: $(cat "$work_dir/screen_saver.log")"
}

# The service's own word on the caller's inhibits: taken, and let go by the caller or, at its end,
# by its connection's closing.
inhibits() { heard ': inhibited by "Zantie Bingo" (.*) with "ビンゴの抽選中"'; }
releases() {
    heard ': uninhibited by "Zantie Bingo" (.*) with "ビンゴの抽選中"\|app "Zantie Bingo" has died: uninhibiting'
}
heard() { grep -c "$1" "$work_dir/screen_saver.log" || true; }
service_heard() { [ "$(inhibits)" -eq "$1" ] && [ "$(releases)" -eq "$2" ]; }
# usage: expect_service INHIBITS RELEASES WHEN
expect_service() {
    wait_until service_heard "$1" "$2" ||
        fail "$3: xscreensaver-systemd heard $(inhibits) inhibits and $(releases) releases, not $1 and $2:
$(cat "$work_dir/screen_saver.log")"
}

# The X saver's state once 9 s have passed without input, as the X server counts them.
saver_after_idle() {
    local state idle
    while read -r state idle < <(/usr/bin/python3 "$(dirname "$0")/x_saver.py") &&
        [ "$idle" -lt 9000 ]; do
        sleep 0.5
    done
    echo "$state"
}
# usage: expect_saver on|off WHEN
expect_saver() {
    local state
    state=$(saver_after_idle)
    [ "$state" = "$1" ] || fail "$2: after 9 s without input the X screen saver is $state, not $1"
    echo "$2: the X screen saver is $1 after 9 s without input"
}

start_x
xset s 5 0
start_screen_saver_service
start_window_manager
start_caller "$1"
[ -n "$window_id" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$window_id"
reset_button=(320 571)

expect_saver on "before any draw, windowed"
expect_service 0 0 "before any draw"

xdotool key space
expect_drawn 1
expect_service 1 0 "after the first draw"
expect_saver off "mid-game, windowed"

xdotool key F11
wait_until width_is 1280 || fail "F11 did not fill the 1280-pixel screen ($(window_state))"
expect_saver off "mid-game, full screen"
xdotool key Escape
wait_until width_is 980 || fail "Escape did not give the 980-pixel window back ($(window_state))"

click_in "$window_id" "${reset_button[@]}"
wait_until window_shown 'リセット' || fail "the reset button asked nothing"
xdotool key shift+Tab space  # はい
wait_until eval '! window_shown リセット' || fail "はい did not answer the reset question"
expect_drawn 0
expect_service 1 1 "after the reset"
expect_saver on "after a reset, windowed"

xdotool key F11
wait_until width_is 1280 || fail "F11 did not fill the 1280-pixel screen ($(window_state))"
expect_service 2 1 "full screen, no game"
expect_saver off "full screen, no game"

xdotool key space
expect_drawn_on_screen 1 "a draw in full screen"
expect_service 2 1 "a draw in full screen"  # held already
xdotool key alt+F4  # openbox closes the window, and the program ends
wait_until eval '! kill -0 "$app_pid" 2>/dev/null' || fail "the caller did not end with its window"
expect_service 2 2 "after the program ended"
expect_saver on "after the program ended"
echo "PASSED: the display stays on from the first draw to the reset and in full screen, and only then"
