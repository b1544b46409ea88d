#!/usr/bin/env bash
# The real caller under Xvfb with a window manager, driven by real X keys, clicks and window
# activation: key presses across the main window and a settings window do what the person means.
#  1. A draw started from a settings window leaves the main window's focus on the draw button:
#     back in the main window, Space draws again and never asks to reset.
#  2. In a settings window, clicks on a label or a blank area leave the focus in the card field:
#     Space and Return then type there and draw nothing.
#  3. The reset question defaults to いいえ: Return, Space or Escape keep the game.
# usage: focus.sh PATH_TO_CALLER UNLOCK_KEYS...
source "$(dirname "$0")/x_session.sh"
caller=$1
shift
start_caller_with_window_manager "$caller"

# Positions in the windows' own layouts: the main window's reset button, and the settings
# window's first card field, its FREE cell, a blank area and the label above the card.
reset_button=(320 571)
card_field=(106 178)
free_cell=(242 229)
blank_area=(20 200)
card_label=(140 152)
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Waits out any roulette, then checks that the board still shows N drawn balls.
expect_still_drawn() {
    sleep 1.3
    drawn_is "$1" || fail "$2: the board shows $(drawn_cells) drawn balls, not $1"
}

xdotool key space
expect_drawn 1
xdotool key --delay 30 "$@"
dialog_id=$(timeout 10 xdotool search --sync --onlyvisible --name '^特殊抽選設定$' | head -n 1)
[ -n "$dialog_id" ] || fail "the unlock keys opened no settings"
# It opens over the main window: out of the way of the board, whose pixels the test reads.
xdotool windowmove --sync "$dialog_id" 0 0
xdotool windowactivate --sync "$dialog_id"
xdotool key Tab space  # the check box: it switches on, and the press draws in the main window
expect_drawn 2
xdotool windowactivate --sync "$window_id"
xdotool key space
sleep 0.5
window_shown 'リセット' && fail "Space in the main window asked to reset after a draw from the settings"
expect_drawn 3
echo "1. after a draw from the settings window, Space in the main window draws"

xdotool windowactivate --sync "$dialog_id"
click_in "$dialog_id" "${card_field[@]}"
xdotool type 12
for spot in free_cell blank_area card_label; do
    declare -n position=$spot
    click_in "$dialog_id" "${position[@]}"
    xdotool key space Return
    expect_still_drawn 3 "Space and Return after a click on $spot"
done
echo "2. clicks on labels and blank areas leave the focus in the card field"

xdotool windowactivate --sync "$window_id"
for answer in Return space Escape; do
    click_in "$window_id" "${reset_button[@]}"
    wait_until window_shown 'リセット' || fail "the reset button asked nothing"
    xdotool key "$answer"
    wait_until eval '! window_shown リセット' || fail "$answer did not answer the reset question"
    drawn_is 3 || fail "$answer on the reset question erased the game"
done
echo "PASSED: 3. Return, Space and Escape on the reset question keep the game"
