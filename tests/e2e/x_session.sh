# Sourced by the end-to-end tests: starts a private Xvfb and the caller on it, with helpers to
# drive it through real X events and to read its pixels. ZANTIE_E2E_KEEP=1 keeps the work folder
# (logs, screenshots, Orca's debug output) for a look after the test.
set -eEuo pipefail
# A command that fails outside a test's own checks ends the script through set -e, in a function
# too (-E); say which. Command substitutions keep their own failures to their callers.
trap 'status=$?; [ "$BASH_SUBSHELL" -eq 0 ] &&
    fail "line $LINENO of ${BASH_SOURCE[0]##*/}: \"$BASH_COMMAND\" exited with $status"' ERR

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null || ! command -v convert >/dev/null; then
    echo "SKIPPED: Xvfb, xdotool or ImageMagick is not installed; no X server to test on" >&2
    exit 77
fi

work_dir=$(mktemp -d)
x_pid=""
app_pid=""
screen_reader_pids=()
# Servers of the test's own (speech, sound), newest first, once their clients have ended: Orca
# speaks as it ends, and waits ten seconds for a speech server gone before; PulseAudio aborts when
# it ends with a client still connected, and a speech server is one of its clients. An idle Orca
# acts on SIGTERM only at its next event; the X server's end is one.
server_pids=()
cleanup() {
    [ -z "$app_pid" ] || shut_down "$app_pid"
    for pid in "${screen_reader_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null || true
    for pid in "${screen_reader_pids[@]}"; do shut_down "$pid"; done
    local i
    for ((i = ${#server_pids[@]} - 1; i >= 0; i--)); do shut_down "${server_pids[$i]}"; done
    wait 2>/dev/null || true
    [ -n "${ZANTIE_E2E_KEEP:-}" ] || rm -rf "$work_dir"
}
trap cleanup EXIT

# Ends a process and waits for it: continued first, in case a test stopped it (SIGSTOP), or it
# would never act on the signal; one that hangs and ignores it is killed after five seconds.
shut_down() {
    kill -CONT "$1" 2>/dev/null && kill "$1" 2>/dev/null || return 0
    for _ in $(seq 50); do running "$1" && sleep 0.1 || return 0; done
    kill -KILL "$1" 2>/dev/null || true
}
# True while a process runs: it has ended once it is gone, or a zombie.
running() {
    local state
    read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" && [ "$state" != Z ]
}

# ZANTIE_E2E_SCREEN_READER=1 runs every test with Orca listening: start_x starts it, and the
# caller starts with accessibility on. Orca writes what it speaks to $orca_log.
screen_reader=${ZANTIE_E2E_SCREEN_READER:-0}
orca_log="$work_dir/orca.debug"

# The X screen's size; a test of other screens sets it before start_x.
x_screen=${x_screen:-1280x800}

# A display number the X server picks itself, so parallel runs never collide. -noreset keeps
# monitors that a test splits the screen into once the last client leaves.
start_x() {
    Xvfb -displayfd 3 -screen 0 "${x_screen}x24" -nolisten tcp -noreset 3>"$work_dir/display" \
        2>"$work_dir/xvfb.log" &
    x_pid=$!
    for _ in $(seq 100); do
        [ -s "$work_dir/display" ] && break
        sleep 0.05
    done
    if [ ! -s "$work_dir/display" ]; then
        echo "SKIPPED: Xvfb would not start: $(cat "$work_dir/xvfb.log")" >&2
        exit 77
    fi
    export DISPLAY=":$(cat "$work_dir/display")"
    if [ "$screen_reader" = 1 ]; then
        start_window_manager  # Orca waits for one, as every desktop with a screen reader has
        start_screen_reader
    fi
}

# Pixels along the top of the screen that a panel takes; a test of small screens sets it before
# start_window_manager. openbox keeps new and maximised windows out of its margins, as out of a
# panel, and tells programs the rest is the work area. Without a panel, openbox's own settings.
panel=${panel:-0}

# Sets window_manager_pid, this test's own openbox (never another test's, beside it on the machine).
window_manager_started=false
window_manager_pid=""
start_window_manager() {
    command -v openbox >/dev/null || { echo "SKIPPED: openbox is not installed" >&2; exit 77; }
    if [ "$window_manager_started" = false ]; then
        local config=()
        if [ "$panel" -gt 0 ]; then
            cat >"$work_dir/openbox.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>$panel</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
            config=(--config-file "$work_dir/openbox.xml")
        fi
        openbox --sm-disable "${config[@]}" >"$work_dir/openbox.log" 2>&1 &
        window_manager_pid=$!
        window_manager_started=true
        # It manages the screen once it names itself on the root window.
        wait_seconds=30 wait_until eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
            fail "openbox did not start: $(cat "$work_dir/openbox.log")"
    fi
}

# A private session bus carrying the accessibility bus, as a desktop has them, with no screen
# reader yet; the caller started after it has accessibility on.
accessibility=0
start_accessibility_bus() {
    if ! command -v dbus-launch >/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
        echo "SKIPPED: dbus-launch or the AT-SPI bus is not installed" >&2
        exit 77
    fi
    eval "$(dbus-launch --sh-syntax)"
    screen_reader_pids+=("$DBUS_SESSION_BUS_PID")
    # Its settings (ScreenReaderEnabled among them, which a test may switch as a desktop does)
    # are kept in memory, never in the machine's own: they would reach every later program.
    GSETTINGS_BACKEND=memory /usr/libexec/at-spi-bus-launcher --launch-immediately \
        >"$work_dir/at-spi.log" 2>&1 &
    screen_reader_pids+=($!)
    wait_until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"
    accessibility=1
}

# The locale Orca speaks in, as a host's desktop sets it (ja_JP.UTF-8, say); by default the test's.
screen_reader_locale=${screen_reader_locale:-}

# Sets locale_env to the environment that runs a program in LOCALE. A locale the system has not
# generated is compiled into the work folder (glibc's localedef, from Debian's locales).
locale_env=()
set_locale_env() {
    local generated folder="$work_dir/locales"
    generated=$(locale -a)
    locale_env=("LANG=$1" "LC_ALL=$1" "LANGUAGE=")
    grep -qixF "${1//-/}" <<<"${generated//-/}" && return 0
    command -v localedef >/dev/null && [ -d /usr/share/i18n/locales ] ||
        { echo "SKIPPED: $1 is not generated, and Debian's locales is not installed" >&2; exit 77; }
    mkdir -p "$folder"
    localedef -i "${1%%.*}" -f "${1#*.}" "$folder/$1" >"$work_dir/localedef.log" 2>&1 ||
        fail "localedef could not compile $1: $(cat "$work_dir/localedef.log")"
    locale_env+=("LOCPATH=$folder")
}

# The accessibility bus, and Orca on it, given time to settle before the caller starts, as a
# host's desktop would have them. Orca speaks through a speech server of the test's own, whose
# stand-in voice logs and plays nothing: the tests read what Orca said from its debug output.
start_screen_reader() {
    command -v orca >/dev/null || { echo "SKIPPED: Orca is not installed" >&2; exit 77; }
    locale_env=()
    [ -z "$screen_reader_locale" ] || set_locale_env "$screen_reader_locale"
    start_speech_server log
    start_accessibility_bus
    # Orca quits at once while another Orca of the same user runs, on any display: the last
    # test's may still be ending.
    wait_seconds=30 wait_until no_other_screen_reader ||
        fail "Orca cannot start while another runs for this user: $(pgrep -a -u "$(id -u)" -x orca | tr '\n' ' ')"
    env "${locale_env[@]}" /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_speech.py" \
        "$orca_log" >"$work_dir/orca.log" 2>&1 &
    local orca_pid=$!
    screen_reader_pids+=("$orca_pid")
    # Orca's first words say that it is on, in its own language. A Python program of many modules,
    # it may take a while on a machine busy with other tests, as on a desktop still starting:
    # what is tested is the caller beside it, not how soon Orca is up.
    # Beside another run's Orca, this one gives up at once (CTest keeps its own tests that start
    # one apart: RESOURCE_LOCK orca).
    local started=$SECONDS
    while [ $((SECONDS - started)) -lt 60 ]; do
        grep -qs "SPEECH OUTPUT: '" "$orca_log" && return 0
        running "$orca_pid" || fail "Orca ended as it started: $(tail -n 5 "$work_dir/orca.log")"
        sleep 0.1
    done
    fail "Orca did not start in 60 seconds (Orcas of this user: $(pgrep -a -u "$(id -u)" -x orca | tr '\n' ' ')): $(tail -n 5 "$work_dir/orca.log")"
}

no_other_screen_reader() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }

# Every utterance Orca has spoken so far, one a line (the first line of a longer one), without its
# own key echo ("space ", "F11 ").
spoken() {
    sed -n "s/.*SPEECH OUTPUT: '\([^']*\).*/\1/p" "$orca_log" | grep -v ' $' || true
}

# Starts the caller and waits for its main window; sets window_id.
start_caller() {
    local accessibility_env=()
    [ "$accessibility" = 1 ] && accessibility_env=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    env "${accessibility_env[@]}" QT_QPA_PLATFORM=xcb "$1" >"$work_dir/app.log" 2>&1 &
    app_pid=$!
    window_id=$(find_window 'Zantie Bingo Ver\.1\.00' 20) || true
    # The first frame is painted just after the window maps, as a host sees it appear.
    [ -z "$window_id" ] || wait_seconds=20 wait_until window_painted "$window_id" ||
        fail "the main window showed nothing in 20 seconds"
}

# Whether a window shows a frame: until its first, it is one colour, the background.
window_painted() {
    [ "$(import -window "$1" -format '%k' info: 2>/dev/null || echo 0)" -gt 16 ]
}

# Starts an X server with a window manager (openbox), which full screen, window activation and
# closing a window need, and the caller on it, active; sets window_id.
start_caller_with_window_manager() {
    start_x
    start_window_manager
    start_caller "$1"
    [ -n "$window_id" ] || fail "the main window did not appear"
    xdotool windowactivate --sync "$window_id"
}

screenshot() {
    import -window root "$1"
}

# The solid areas of exactly this colour, white on black: eroding drops the stray pixels that
# anti-aliased text leaves in any shade.
colour_mask() {
    convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" -morphology Erode Square:2 "$3"
}

# How many pixels of a mask are set.
count_set() {
    convert "$1" -format '%[fx:round(mean*w*h)]' info:
}

# The bounding box (WxH+X+Y) of a mask's set pixels.
set_box() {
    convert "$1" -format '%@' info:
}

# Waits until a board cell shows the latest draw's colour, #303030, and fails unless exactly one
# does. One cell is about 66x32 pixels less its digits; two would double the count and stretch the
# box. Polling rides out a slow machine; the roulette itself takes 1068 ms.
expect_one_latest_cell() {
    local box width rest height pixels=0
    for _ in $(seq 40); do
        screenshot "$work_dir/shot.png"
        colour_mask "$work_dir/shot.png" '#303030' "$work_dir/latest.png"
        pixels=$(count_set "$work_dir/latest.png")
        [ "$pixels" -ge 500 ] && break
        sleep 0.25
    done
    [ "$pixels" -ge 500 ] || fail "no board cell shows the latest draw"
    box=$(set_box "$work_dir/latest.png")
    width=${box%%x*}
    rest=${box#*x}
    height=${rest%%+*}
    echo "pixels of #303030: $pixels, in a box of $box"
    [ "$width" -le 100 ] && [ "$height" -le 50 ] || fail "more than one cell is dark ($box)"
}

# The centres ("X,Y") of the solid blobs of a drawn ball's colour, the latest (#303030) or an earlier
# one (#777777), in a picture, one a line; convert options after the picture apply first (a crop).
# A cell is over 1000 pixels; the holes of its digits are far smaller. Gray before counting: a
# coloured picture (a blue focus ring, a desktop) would otherwise name the blobs' colour in RGB.
drawn_blob_centres() {
    convert "$@" \
        \( -clone 0 -fill black +opaque '#303030' -fill white -opaque '#303030' \) \
        \( -clone 0 -fill black +opaque '#777777' -fill white -opaque '#777777' \) \
        -delete 0 -compose lighten -composite -morphology Erode Square:2 -colorspace gray \
        -define connected-components:verbose=true -connected-components 8 null: |
        awk '/gray\(255\)/ && $4 > 500 { print $3 }'
}

# The centres of the drawn cells' blobs within a box (WxH+X+Y) of the main window.
drawn_blobs() {
    import -window "$window_id" "$work_dir/main.png"
    drawn_blob_centres "$work_dir/main.png" -crop "$1" +repage
}

# How many board cells show a drawn ball, in the main window's board, whose top-left corner is at
# 590,60 of the 980x720 window.
board_box=380x570+590+60
drawn_cells() { drawn_blobs "$board_box" | wc -l; }

drawn_is() { [ "$(drawn_cells)" -eq "$1" ]; }

# Waits for the board to show exactly N drawn balls, and fails when it does not, saying where
# the cells it counted are (a board cell's centre, or something else) and where the window is.
expect_drawn() {
    wait_until drawn_is "$1" ||
        fail "the board shows $(drawn_cells) drawn balls, not $1 (centres in the board: $(drawn_blobs "$board_box" | tr '\n' ' '); $(window_state))"
}

# How many board cells show a drawn ball anywhere on the screen, for a window that a nested
# compositor places as it likes.
drawn_on_screen() {
    screenshot "$work_dir/screen.png" || { echo none; return 1; }
    drawn_blob_centres "$work_dir/screen.png" | wc -l
}
drawn_on_screen_is() { local cells; cells=$(drawn_on_screen) && [ "$cells" -eq "$1" ]; }
expect_drawn_on_screen() {
    wait_until drawn_on_screen_is "$1" || fail "$2: the board shows $(drawn_on_screen) drawn balls, not $1"
}

# Space, Return and keypad Enter each draw one ball in a fresh game, each pressed once the last
# draw's roulette has ended; CHECK (expect_drawn or expect_drawn_on_screen) waits for the count.
# Sets drawn to 3.
expect_each_draw_key() {
    local key
    drawn=0
    for key in space Return KP_Enter; do
        xdotool key "$key"
        drawn=$((drawn + 1))
        "$1" "$drawn" "$key"
    done
    echo "Space, Return and keypad Enter each drew one ball"
}

# The main window's width, as the window manager has made it.
window_width() { xdotool getwindowgeometry "$window_id" | awk '/Geometry/ { split($2, size, "x"); print size[1] }'; }
width_is() { [ "$(window_width)" -eq "$1" ]; }

# What the window manager and the window say of the main window, for a failure's message: where
# it is, its states, its frame, whether it is mapped, its decorations, its size hints, and which
# window has the keyboard.
window_state() {
    local focus
    focus=$(xdotool getwindowfocus getwindowname 2>&1) || true
    echo "at $(window_box "$window_id"); $(xprop -id "$window_id" _NET_WM_STATE _NET_FRAME_EXTENTS \
        WM_STATE _MOTIF_WM_HINTS WM_NORMAL_HINTS 2>&1 | tr -s '\n\t' '; ') keyboard: $focus"
}

# F11 fills the 1280-pixel screen, and Escape gives the 980-pixel window back.
expect_full_screen_switches() {
    xdotool key F11
    wait_until width_is 1280 || fail "F11 did not fill the 1280-pixel screen ($(window_state))"
    xdotool key Escape
    wait_until width_is 980 || fail "Escape did not give the 980-pixel window back ($(window_state))"
}

# Where the window manager put a window: its own area and, with the frame openbox gives it,
# WxH+X+Y on the X screen.
window_box() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { printf "%dx%d+%d+%d\n", w, h, x, y }'
}
frame_box() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    window_box "$1" | awk -v extents="${extents:-0,0,0,0}" '{
        split(extents, e, ","); split($1, b, /[x+]/)
        printf "%dx%d+%d+%d\n", b[1] + e[1] + e[2], b[2] + e[3] + e[4], b[3] - e[1], b[4] - e[3] }'
}
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= [1-9]'; }
# True when the first box (WxH+X+Y) lies inside the second.
box_inside() {
    awk -v a="$1" -v b="$2" 'BEGIN { split(a, p, /[x+]/); split(b, q, /[x+]/)
        exit !(p[3] >= q[3] && p[4] >= q[4] && p[3] + p[1] <= q[3] + q[1] && p[4] + p[2] <= q[4] + q[2]) }'
}

# Ends a process the test started in the background and waits for it; nothing for an empty PID.
end_process() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The caller shows a window beside its main one: its context menu, where no box is open.
menu_open() { [ "$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l)" -ge 2 ]; }
# True while a window of this exact title is shown.
window_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# Waits up to SECONDS (wait_seconds unless given) for a shown window of this exact title, and
# prints the first one's id; fails when none comes. It asks again and again rather than once with
# xdotool's --sync, which gives up at the first X error: a window that closes while it reads the
# names, as Wine's helper windows do while a program starts.
# usage: find_window TITLE [SECONDS]
find_window() {
    local id
    for _ in $(seq $((${2:-$wait_seconds} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Types the unlock keys into the window in front and waits for the settings window; sets
# dialog_id. It opens over the main window: the test moves it to the screen's top-left corner,
# clear of the board and the draw button whose pixels it reads, and brings it in front.
# usage: open_settings UNLOCK_KEYS...
open_settings() {
    xdotool key --delay 30 "$@"
    dialog_id=$(find_window 特殊抽選設定 10) || fail "the unlock keys opened no settings"
    xdotool windowmove --sync "$dialog_id" 0 0
    xdotool windowactivate --sync "$dialog_id"
}

# The draw button's caption, WxH+X+Y in the main window: black while the button is enabled, grey
# while a roulette runs. The Windows tests set their own layout's.
draw_button_caption=120x24+107+560
roulette_over() {
    import -window "$window_id" "$work_dir/button.png" || return 1
    [ "$(convert "$work_dir/button.png" -crop "$draw_button_caption" +repage \
        -threshold 30% -negate -format '%[fx:round(mean*w*h)]' info:)" -gt 20 ]
}

# After keys that must not draw: waits as long as a roulette runs, and while one still runs, then
# checks that the board shows N drawn balls. A draw the keys started shows by then.
# usage: expect_still_drawn N WHAT
expect_still_drawn() {
    sleep 1.1
    wait_until roulette_over || fail "$2: a roulette did not end"
    drawn_is "$1" || fail "$2: the board shows $(drawn_cells) drawn balls, not $1"
}

# Waits up to wait_seconds (five unless a test says otherwise) for a command to succeed.
wait_seconds=5
wait_until() {
    for _ in $(seq $((wait_seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

fail() {
    echo "FAILED: $*" >&2
    # What the screen showed, for a look with ZANTIE_E2E_KEEP=1.
    [ -n "${DISPLAY:-}" ] && import -window root "$work_dir/failure.png" 2>/dev/null || true
    echo "--- caller's output:" >&2
    cat "$work_dir/app.log" >&2 2>/dev/null || true
    if [ "$screen_reader" = 1 ]; then
        echo "--- the last things Orca said:" >&2
        spoken | tail -n 15 >&2
    fi
    exit 1
}

# Orca's speech server, and any test's that speaks.
source "$(dirname "${BASH_SOURCE[0]}")/speech_server.sh"
