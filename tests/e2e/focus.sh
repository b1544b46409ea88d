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
source "$(dirname "$0")/settings_focus.sh"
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

xdotool key space
expect_drawn 1
expect_draw_from_settings_keeps_draw_focus "$@"
expect_clicks_keep_card_focus

xdotool windowactivate --sync "$window_id"
for answer in Return space Escape; do
    click_in "$window_id" "${reset_button[@]}"
    wait_until window_shown 'リセット' || fail "the reset button asked nothing"
    xdotool key "$answer"
    wait_until eval '! window_shown リセット' || fail "$answer did not answer the reset question"
    drawn_is 3 || fail "$answer on the reset question erased the game"
done
echo "PASSED: 3. Return, Space and Escape on the reset question keep the game"
