#!/usr/bin/env bash
# The caller's keys on Windows as on Linux: the portable caller under Wine, driven by real X keys,
# clicks and window activation, each press doing exactly what the host means.
#  1. A draw started from the settings window leaves the main window's focus on the draw button:
#     back in the main window, Space draws again and never asks to reset.
#  2. In the settings window, clicks on a label, the FREE cell or a blank area leave the focus in
#     the card field: Space and Return type there and draw nothing.
#  3. The settings window closed with Space on キャンセル or 保存 draws once, and the very next
#     Space in the main window draws at once.
#  4. The reset question defaults to いいえ: Return, Space and Escape keep the game, and the very
#     next Return in the main window draws at once.
#  5. A key held four seconds on a busy machine draws once, in the main window and in the
#     settings window.
# usage: keys.sh PATH_TO_ZIP UNLOCK_KEYS...
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/windows_checks.sh"
source "$(dirname "$0")/../e2e/settings_focus.sh"
zip=$(realpath "$1")
shift
command -v stress-ng >/dev/null || { echo "SKIPPED: stress-ng is not installed" >&2; exit 77; }
hog_pid=""
trap 'end_process "$hog_pid"; wineserver -k 2>/dev/null || true; cleanup' EXIT
start_wine
unpack_portable "$zip" "$work_dir/portable"
start_windows_caller "$caller"

# Positions in the settings window's layout under Windows: the first card field, the FREE cell, a
# blank area and the label above the card.
card_field=(131 162)
free_cell=(253 210)
blank_area=(16 196)
card_label=(140 140)

xdotool key space
expect_drawn 1
expect_draw_from_settings_keeps_draw_focus "$@"
expect_clicks_keep_card_focus

# The window's Tab order runs from the check box through the card to 保存 and キャンセル, and
# wraps: back from the card's first field past the participants, the mode and the check box.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab space  # on キャンセル: closes, and draws
wait_until eval '! window_shown 特殊抽選設定' || fail "Space on キャンセル did not close the settings"
expect_drawn 4
xdotool windowactivate --sync "$window_id"
xdotool key space
expect_drawn 5
echo "3. after Space on キャンセル closed the settings, the next Space drew at once"

for answer in Return space Escape; do
    drawn=$(drawn_cells)
    answer_reset_question "$answer"
    wait_until eval '! window_shown リセット' || fail "$answer did not answer the reset question"
    drawn_is "$drawn" || fail "$answer on the reset question erased the game"
    xdotool key Return
    expect_drawn $((drawn + 1))
done
echo "4. Return, Space and Escape on the reset question keep the game; Return then draws at once"

# Every core busy beside the caller; the time-out ends a hog that outlives the script.
stress-ng --cpu "$(nproc)" --timeout 120s --quiet &
hog_pid=$!
# usage: expect_held_key_draws_once PLACE
expect_held_key_draws_once() {
    local before
    before=$(drawn_cells)
    xdotool keydown space
    sleep 4
    xdotool keyup space
    expect_drawn $((before + 1))
    expect_still_drawn $((before + 1)) "$1: a held Space"
}
# The reset button has the focus since its question: a held Return draws there.
xdotool windowactivate --sync "$window_id"
xdotool mousemove --window "$window_id" "${draw_button[@]}" click 1
expect_drawn 9
expect_held_key_draws_once "main window"
open_settings "$@"
expect_held_key_draws_once "settings window"
end_process "$hog_pid"
hog_pid=""
echo "PASSED: 5. a key held four seconds on a busy machine drew once, in either window"
