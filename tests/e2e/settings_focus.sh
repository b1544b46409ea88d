# Sourced by the key tests of the Linux and the Windows caller after their X session: the settings
# window's focus cases, which hold alike on both. The test first sets the settings window's
# positions in its own layout (X Y each): card_field, free_cell, blank_area and card_label.

click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# From a game of one ball: a draw started from the settings window leaves the main window's focus
# on the draw button, so Space there draws again and never asks to reset. Leaves three balls drawn
# and the settings window open.
# usage: expect_draw_from_settings_keeps_draw_focus UNLOCK_KEYS...
expect_draw_from_settings_keeps_draw_focus() {
    xdotool windowactivate --sync "$window_id"
    open_settings "$@"
    xdotool key Tab space  # the check box: it switches on, and the press draws in the main window
    expect_drawn 2
    xdotool windowactivate --sync "$window_id"
    xdotool key space
    if ! wait_until drawn_is 3; then
        window_shown 'リセット' && fail "Space in the main window asked to reset after a draw from the settings"
        fail "the board shows $(drawn_cells) drawn balls, not 3"
    fi
    window_shown 'リセット' && fail "Space in the main window asked to reset as well as drawing"
    echo "1. after a draw from the settings window, Space in the main window draws"
}

# Clicks on the FREE cell, a blank area or the label above the card leave the focus in the card
# field: Space and Return then type there and draw nothing. Leaves the focus in that field.
expect_clicks_keep_card_focus() {
    local spot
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
}
