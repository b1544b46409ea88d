#!/usr/bin/env bash
# The real caller under Xvfb with a window manager, on a busy machine: a draw key held down draws
# once. The X server repeats a held key as release/press pairs, and with the CPU taken by a hog
# the caller often reads a release before the repeated press is queued; it must still tell the
# hold from new presses. Space, Return and keypad Enter are each held in three places: the main
# window, the settings window's check box, and the settings window after a click on a blank area.
# Every hold is tallied before the test judges, so a run shows how many holds drew more than once.
# usage: hold.sh PATH_TO_CALLER UNLOCK_KEYS...
source "$(dirname "$0")/x_session.sh"
caller=$1
shift
for tool in stress-ng xkbset xkbcomp; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed" >&2; exit 77; }
done

# The hog must end with the test, on failure too; the shared cleanup then ends the rest.
hog_pid=""
stop_hog() {
    end_process "$hog_pid"
    hog_pid=""
}
trap 'stop_hog; cleanup' EXIT

start_caller_with_window_manager "$caller"

# The X server repeats a held key only while XKB's RepeatKeys control is on and the key's own bit
# is set in the per-key mask; Xvfb starts so. Without repeats a hold would be one press and the
# test would prove nothing, so it refuses to run. (xkbset only reads them here: its changes have
# no effect on Xvfb, and xset is not installed.) Both are read once and whole: a reader that
# stopped at its match would cut the writer short, and pipefail would end the test on its SIGPIPE.
xkbcomp -xkb "$DISPLAY" "$work_dir/keymap.xkb" 2>/dev/null || fail "xkbcomp could not read the keymap"
xkb_state=$(xkbset q) || fail "xkbset could not read the keyboard's controls"
key_code() {
    awk -v sym="$1" '
        /^ *<[A-Za-z0-9+-]+> *= *[0-9]+;/ { gsub(/[ ;]/, ""); split($0, kv, "="); code[kv[1]] = kv[2] }
        $1 == "key" && $0 ~ ("\\[ *" sym " *[],]") && found == "" { found = code[$2] }
        END { print found }' "$work_dir/keymap.xkb"
}
key_repeats() {
    local mask byte
    mask=$(awk '/^Per Key Repeat/ { on = 1; next }
                on && /^[ \t]+[0-9a-f]+$/ { mask = mask $1; next }
                { on = 0 }
                END { print mask }' <<<"$xkb_state")
    byte=${mask:$(($1 / 8 * 2)):2}
    [ -n "$byte" ] && [ $(((16#$byte >> ($1 % 8)) & 1)) -eq 1 ]
}
held_keys=(space Return KP_Enter)
# With Orca listening, keypad Enter is Orca's own "where am I" (its desktop layout): Orca keeps it.
[ "$screen_reader" = 1 ] && held_keys=(space Return)
if ! grep -q "^Repeat Keys = On" <<<"$xkb_state"; then
    echo "SKIPPED: the X server does not repeat held keys" >&2
    exit 77
fi
for key in "${held_keys[@]}"; do
    code=$(key_code "$key")
    [ -n "$code" ] || fail "the X server's keymap has no $key"
    if ! key_repeats "$code"; then
        echo "SKIPPED: the X server does not repeat $key (key code $code)" >&2
        exit 77
    fi
done
echo "X auto-repeat: $(awk '/^Repeat (Delay|Interval)/ { printf "%s %s ms  ", $2, $4 }' <<<"$xkb_state")"

# Every core busy beside the caller; the time-out ends a hog that outlives the script.
stress-ng --cpu "$(nproc)" --timeout 120s --quiet &
hog_pid=$!

# The settings window's check box, inside its frame: dark pixels are its check mark.
check_box_inside=10x10+75+22
check_box_on() {
    import -window "$dialog_id" "$work_dir/settings.png" || return 1
    [ "$(convert "$work_dir/settings.png" -crop "$check_box_inside" +repage \
        -threshold 40% -negate -format '%[fx:round(mean*w*h)]' info:)" -gt 5 ]
}

# Holds a key in the focused window for 4 s, long past the repeat delay and past the end of the
# first press's roulette, so repeats arrive when the caller could draw again. Then waits for the
# roulette to end and tallies the draws once the board has stayed still for a second.
holds=0
holds_over_one=0
faults=()
drawn=$(drawn_cells)
hold() {
    local place=$1 key=$2 before=$drawn settled after
    xdotool keydown "$key"
    sleep 4
    xdotool keyup "$key"
    wait_until roulette_over || faults+=("$place, $key: the roulette did not end")
    settled=$(drawn_cells)
    sleep 1
    after=$(drawn_cells)
    # drawn_cells reads an old picture when it cannot take a new one: the window must still be there.
    xdotool getwindowname "$window_id" >/dev/null 2>&1 || fail "the X server or the main window is gone"
    drawn=$after
    holds=$((holds + 1))
    echo "$place, $key held: $((after - before)) draws (a second earlier: $((settled - before)))"
    if [ "$after" -ne $((before + 1)) ] || [ "$settled" -ne "$after" ]; then
        faults+=("$place, $key: held, it drew $((after - before)) balls, not one")
    fi
    if [ "$after" -gt $((before + 1)) ]; then
        holds_over_one=$((holds_over_one + 1))
    fi
}

hold_each_key() {
    for key in "${held_keys[@]}"; do
        hold "$1" "$key"
    done
}

hold_each_key "main window"

open_settings "$@"
# A new settings window holds the focus itself, and a click on a blank area leaves it so: the
# keys only draw there.
xdotool mousemove --window "$dialog_id" 20 200 click 1
hold_each_key "settings after a click on a blank area"
if check_box_on; then
    faults+=("settings after a click on a blank area: a held Space switched the check box on")
fi

# Space toggles the check box once for the whole hold, and draws; Return and keypad Enter draw.
xdotool key Tab
hold_each_key "settings check box"
if ! check_box_on; then
    faults+=("settings check box: a held Space left the check box off")
fi

stop_hog
echo "holds that drew more than once: $holds_over_one of $holds"
if [ ${#faults[@]} -gt 0 ]; then
    fail "$(printf '\n  %s' "${faults[@]}")"
fi
echo "PASSED: each of $holds holds drew exactly one ball"
